#pragma once
// A transport that answers every request from files, for demos without a
// server: the request to "https://host/user/loadAdStatus" is answered with
// the text of DIR + "/user/loadAdStatus.json" (its last line ends are
// dropped). No such file, or a path that
// would leave DIR, is a failed request.
//
//   net::SetTransport(net::ReplyFiles("testing/replies/notice-demo"));

#include <string>

#include "net/web_request.h"

namespace net {

Transport ReplyFiles(std::string dir);
// The endpoint path of a url ("/user/loadAdStatus"), without query; empty
// when the url has none.
std::string EndpointPath(const std::string& url);

}  // namespace net
