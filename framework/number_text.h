#pragma once
// Number texts as the framework writes and reads them: floats with up to 7
// significant digits, "." as the decimal point in every locale.

#include <string>

std::string FloatText(float value);
