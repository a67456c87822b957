// The one translation unit that holds the stb implementations.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG  // pictures come from bundles: no other decoder is reachable
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <stb/stb_truetype.h>
