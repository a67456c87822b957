/*
 * Runs HTTP transfers on one shared libcurl multi handle and turns their results into Request
 * states. Get, Post and Download fill a State and hand it to Start, which sets up the easy handle
 * and lists the State as active; the list keeps it alive while libcurl holds raw pointers to it.
 * Poll moves the transfers on and passes completed ones through FinishTransfer to Finish, the one
 * place where a request stops being pending. Cancels and failed starts go straight to Finish.
 * Nothing here takes a lock, so all calls belong on one thread.
 */
#include "platform/http.h"
#include "platform/http_wait.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/core/engine.h"
#include "engine/core/schedule.h"
#include "engine/core/service.h"

namespace platform::http {

// Shared by the Request handles and the active list. libcurl keeps pointers to postBody, headers
// and curlError instead of copies, so they must stay in place until Release has cleaned up the
// easy handle.
struct State {
  std::string url;
  Outcome outcome = Outcome::Pending;
  int status = 0;
  std::string body, error;
  int64_t received = 0, total = 0;
  engine::Completion completion;
  int64_t maxBytes = 0;    // 0: no limit
  int64_t bodyBytes = 0;   // written so far
  bool overLimit = false;  // the write callback stopped the transfer

  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string postBody;
  // Tells a request that never had an owner from one whose token is empty; Poll cancels the
  // latter.
  bool hasOwner = false;
  std::shared_ptr<engine::LifeToken> owner;
  std::string path, partPath;  // downloads
  std::FILE* file = nullptr;
  int hopStatus = 0;             // status of the response whose headers arrive
  bool redirectRefused = false;  // the header callback stopped an https to http hop
  char curlError[CURL_ERROR_SIZE] = {};
};

namespace {
struct Multi {
  CURLM* handle = nullptr;
  std::vector<std::shared_ptr<State>> active;
};

void Finish(State& s, Outcome outcome, std::string error);

Multi& Transfers() {
  return engine::ServiceState<Multi>();
}

// libcurl starts with the first transfer, not with the program.
CURLM* MultiHandle() {
  Multi& m = Transfers();
  if (!m.handle) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m.handle = curl_multi_init();
  }
  return m.handle;
}

// The copied pointers also keep each State alive until its Finish returns.
void CancelAll() {
  auto active = Transfers().active;  // Finish edits the list
  for (auto& s : active) Finish(*s, Outcome::Cancelled, "cancelled");
}

const engine::FrameSlot kSlot(engine::Slot::HttpDeliveries, &Poll, &CancelAll);

const std::string& Empty() {
  static const std::string e;
  return e;
}

// Counts a chunk before storing it, so one that crosses the limit is dropped whole: with a limit
// of 100 and 90 bytes stored, a 20-byte chunk makes 110 and none of it is kept. Returning anything
// but the chunk's length makes libcurl end with a write error.
size_t WriteBody(char* data, size_t size, size_t n, void* user) {
  auto* s = static_cast<State*>(user);
  s->bodyBytes += int64_t(size * n);
  if (s->maxBytes > 0 && s->bodyBytes > s->maxBytes) {
    s->overLimit = true;
    return 0;  // ends the transfer now
  }
  // fwrite returns items, not bytes; the two agree because libcurl passes a size of 1.
  if (s->file) return std::fwrite(data, size, n, s->file);
  s->body.append(data, size * n);
  return size * n;
}

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  return text;
}

// Sees every header of every hop, so a redirect is checked before libcurl
// follows it; returning 0 ends the transfer.
size_t Header(char* data, size_t size, size_t n, void* user) {
  auto* s = static_cast<State*>(user);
  std::string_view line(data, size * n);
  if (StartsWithNoCase(line, "http/")) {
    // In "HTTP/1.1 301 Moved" the space is at 8, and the three characters from 9 give 301. Each
    // hop begins with such a line, which replaces the status of the hop before.
    size_t space = line.find(' ');
    s->hopStatus = space == std::string_view::npos
                       ? 0
                       : std::atoi(std::string(line.substr(space + 1, 3)).c_str());
  } else if (s->hopStatus >= 300 && s->hopStatus < 400 && StartsWithNoCase(line, "location:")) {
    // After a first redirect the next one is relative to the current hop, not to the address first
    // asked for.
    char* current = nullptr;
    curl_easy_getinfo(s->easy, CURLINFO_EFFECTIVE_URL, &current);
    if (!RedirectAllowed(current ? current : s->url, std::string(Trim(line.substr(9))))) {
      s->redirectRefused = true;
      return 0;
    }
  }
  return size * n;
}

// libcurl gives a total of 0 while the length is unknown. Returning anything but 0 would abort the
// transfer.
int Progress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
  auto* s = static_cast<State*>(user);
  s->total = dltotal;
  s->received = dlnow;
  return 0;
}

// The easy handle leaves the multi handle before it is cleaned up, and the header list is freed
// only after that, since the handle points to it. Fields are nulled, so a second call does
// nothing.
void Release(State& s) {
  if (s.easy) {
    curl_multi_remove_handle(MultiHandle(), s.easy);
    curl_easy_cleanup(s.easy);
    s.easy = nullptr;
  }
  if (s.headers) curl_slist_free_all(s.headers);
  s.headers = nullptr;
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
}

// The first outcome wins: a later call, such as a Cancel on a finished request, returns at once.
void Finish(State& s, Outcome outcome, std::string error) {
  if (s.outcome != Outcome::Pending) return;
  // Closes the part file before the rename below, so bytes still in the stdio buffer are written
  // first.
  Release(s);
  if (!s.partPath.empty()) {
    std::error_code ec;
    if (outcome == Outcome::Success) {
      std::filesystem::rename(s.partPath, s.path, ec);
      if (ec) {
        outcome = Outcome::FileError;
        error = "cannot write " + s.path;
      }
    }
    if (outcome != Outcome::Success) std::filesystem::remove(s.partPath, ec);
  }
  s.outcome = outcome;
  s.error = std::move(error);
  // The outcome and error are set before this, so whoever waits on the completion finds the final
  // result.
  s.completion.Complete();
  // Comes last, because the list may hold the last reference and `s` may be gone afterwards.
  std::erase_if(Transfers().active, [&](const std::shared_ptr<State>& a) { return a.get() == &s; });
}

void FinishTransfer(State& s, CURLcode code) {
  if (code == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(s.easy, CURLINFO_RESPONSE_CODE, &status);
    s.status = static_cast<int>(status);
    if (s.status >= 400)
      Finish(s, Outcome::HttpError, "HTTP " + std::to_string(s.status));
    else
      Finish(s, Outcome::Success, "");
    return;
  }
  // Both callbacks stop a transfer by returning 0, which libcurl reports as a write error, so
  // their flags must be looked at before the code.
  if (s.redirectRefused)
    return Finish(s, Outcome::TransportError, "redirect from https to http refused");
  if (s.overLimit || code == CURLE_FILESIZE_EXCEEDED)
    return Finish(s, Outcome::TooLarge,
                  "reply larger than the limit of " + std::to_string(s.maxBytes) + " bytes");
  // The buffer holds the more detailed text but may be empty; the general text for the code then
  // stands in.
  std::string message = s.curlError[0] ? s.curlError : curl_easy_strerror(code);
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
      return Finish(s, Outcome::TimedOut, message);
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return Finish(s, Outcome::ConnectFailed, message);
    case CURLE_WRITE_ERROR:
      if (s.file) return Finish(s, Outcome::FileError, message);
      return Finish(s, Outcome::TransportError, message);
    default:
      return Finish(s, Outcome::TransportError, message);
  }
}

Request Start(std::shared_ptr<State> s, const Options& options) {
  CURLM* multi = MultiHandle();
  Multi& m = Transfers();
  if (options.owner) {
    s->hasOwner = true;
    s->owner = options.owner->life();
  }
  CURL* e = s->easy = curl_easy_init();
  curl_easy_setopt(e, CURLOPT_URL, s->url.c_str());
  // Lets Poll get from a finished easy handle back to its State.
  curl_easy_setopt(e, CURLOPT_PRIVATE, s.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, s->curlError);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, Header);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, s.get());
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, s.get());
  curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(e, CURLOPT_XFERINFODATA, s.get());
  // libcurl takes 0 as its own default here, so 0.0004 seconds, cut to 0 ms, is raised to 1. For
  // the stall time below, 0 would switch the check off.
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                   std::max(1L, static_cast<long>(options.connectTimeoutSeconds * 1000.0)));
  curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME,
                   std::max(1L, static_cast<long>(options.stallSeconds)));
  s->maxBytes = options.maxBytes;
  // An announced length over the limit fails before the body comes.
  if (options.maxBytes > 0)
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxBytes));
  if (options.timeoutSeconds > 0)
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeoutSeconds * 1000.0));
  if (s->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, s->headers);
  // Listed before it is added, so that a failed add is taken off the list again by Finish.
  m.active.push_back(s);
  if (curl_multi_add_handle(multi, e) != CURLM_OK)
    Finish(*s, Outcome::TransportError, "cannot start the request");
  return Request(std::move(s));
}

std::shared_ptr<State> NewState(const std::string& url) {
  auto s = std::make_shared<State>();
  s->url = url;
  return s;
}
}  // namespace

bool Request::done() const {
  return !state_ || state_->outcome != Outcome::Pending;
}
Outcome Request::outcome() const {
  return state_ ? state_->outcome : Outcome::Cancelled;
}
const std::string& Request::url() const {
  return state_ ? state_->url : Empty();
}
int Request::status() const {
  return state_ ? state_->status : 0;
}
const std::string& Request::body() const {
  return state_ ? state_->body : Empty();
}
const std::string& Request::error() const {
  static const std::string none = "no request";
  return state_ ? state_->error : none;
}
int64_t Request::bytesReceived() const {
  return state_ ? state_->received : 0;
}
int64_t Request::bytesTotal() const {
  return state_ ? state_->total : 0;
}
float Request::progress() const {
  if (!state_ || state_->total <= 0) return 0;
  // Divided as doubles, since 50 of 200 in whole numbers would give 0 and not 0.25.
  return static_cast<float>(static_cast<double>(state_->received) / state_->total);
}
void Request::Cancel() {
  if (state_) Finish(*state_, Outcome::Cancelled, "cancelled");
}
// An empty handle gets a completion that is already complete, in line with done().
engine::Completion Request::completion() const {
  if (state_) return state_->completion;
  engine::Completion done;
  done.Complete();
  return done;
}

bool RedirectAllowed(const std::string& from, const std::string& location) {
  CURLU* url = curl_url();
  auto scheme = [&] {
    char* part = nullptr;
    std::string out;
    if (curl_url_get(url, CURLUPART_SCHEME, &part, 0) == CURLUE_OK && part) out = part;
    curl_free(part);
    return out;
  };
  bool parsed = url && curl_url_set(url, CURLUPART_URL, from.c_str(), 0) == CURLUE_OK;
  // Read now, because setting the location overwrites the address in `url`.
  std::string fromScheme = parsed ? scheme() : "";
  // Setting a relative address resolves it against the one already set.
  parsed = parsed && curl_url_set(url, CURLUPART_URL, location.c_str(), 0) == CURLUE_OK;
  std::string toScheme = parsed ? scheme() : "";
  curl_url_cleanup(url);
  return parsed && (fromScheme != "https" || toScheme == "https");
}

std::string EncodeForm(const FormPairs& pairs) {
  std::string out;
  auto escape = [&](const std::string& text) {
    char* e = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    out += e ? e : "";
    curl_free(e);
  };
  for (const auto& [key, value] : pairs) {
    // A finished pair leaves at least its '=' in `out`, so `out` is empty only before the first
    // pair.
    if (!out.empty()) out += '&';
    escape(key);
    out += '=';
    escape(value);
  }
  return out;
}

Request Post(const std::string& url, const FormPairs& pairs, const Options& options) {
  auto s = NewState(url);
  s->postBody = EncodeForm(pairs);
  s->headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
  Request r = Start(s, options);
  // Start leaves no easy handle when the request could not be added. Otherwise the body can still
  // be set here, as nothing is sent before the next curl_multi_perform.
  if (s->easy) {
    curl_easy_setopt(s->easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(s->postBody.size()));
    curl_easy_setopt(s->easy, CURLOPT_POSTFIELDS, s->postBody.c_str());
  }
  return r;
}

Request Get(const std::string& url, const Options& options) {
  return Start(NewState(url), options);
}

Request Download(const std::string& url, const std::string& path, const Options& options) {
  auto s = NewState(url);
  s->path = path;
  // The reply goes to the ".part" file, which Finish renames on success and removes otherwise, so
  // `path` never holds half a reply.
  s->partPath = path + ".part";
  std::error_code ec;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  s->file = std::fopen(s->partPath.c_str(), "wb");
  Request r = Start(s, options);
  // Checked after Start, so the request ends through Finish like any other and the caller gets a
  // handle with the error. No transfer has run yet.
  if (!s->file) Finish(*s, Outcome::FileError, "cannot write " + path);
  return r;
}

void Poll() {
  Multi& m = Transfers();
  // A cancel takes its transfer out of the list: the walk is over a copy,
  // made only when one is due, so a frame of waiting allocates nothing.
  auto orphaned = [](const std::shared_ptr<State>& s) {
    return s->hasOwner && !(s->owner && s->owner->alive);
  };
  // Owners are checked before the transfers move on, so a reply that comes in this frame is not
  // delivered for a destroyed owner.
  if (std::any_of(m.active.begin(), m.active.end(), orphaned)) {
    const auto active = m.active;
    for (const auto& s : active)
      if (orphaned(s)) Finish(*s, Outcome::Cancelled, "cancelled");
  }
  // A listed request also means that the handle exists, since Start calls MultiHandle before it
  // adds to the list.
  if (m.active.empty()) return;
  int running = 0;
  curl_multi_perform(m.handle, &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(m.handle, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    State* s = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &s);
    // The result is passed by value: Finish removes the easy handle, and `msg` is not valid after
    // that. The next message is fetched anew.
    if (s) FinishTransfer(*s, msg->data.result);
  }
}

// Blocks until no transfer is running, waking on network activity or after 100 ms. It reads no
// results, so the requests stay pending until the next Poll collects them.
void WaitForInFlight() {
  Multi& m = Transfers();
  if (m.active.empty()) return;
  for (int running = 1;;) {
    curl_multi_perform(m.handle, &running);
    if (running == 0) return;
    curl_multi_poll(m.handle, nullptr, 0, 100, nullptr);
  }
}

// Counts requests not yet finished, including those whose transfer is over but not yet collected
// by Poll.
int InFlight() {
  return static_cast<int>(Transfers().active.size());
}

}  // namespace platform::http
