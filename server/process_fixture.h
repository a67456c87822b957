#pragma once
// Tests that run the real programs: pelorin-server started on port 0 with
// its output in a file, and a program run to its end with extra
// environment, its output kept.

#include <fcntl.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace server::testing {

// A form posted to a server on loopback; its reply's object ({} when it is
// none), the status in `status` (0 when no reply came).
inline nlohmann::json PostTo(int port, const std::string& path, const std::string& form,
                             int* status = nullptr) {
  httplib::Client client("127.0.0.1", port);
  client.set_connection_timeout(2);
  client.set_read_timeout(5);
  auto r = client.Post(path, form, "application/x-www-form-urlencoded");
  if (status) *status = r ? r->status : 0;
  auto body = r ? nlohmann::json::parse(r->body, nullptr, false) : nlohmann::json();
  return body.is_object() ? body : nlohmann::json::object();
}

using Env = std::vector<std::pair<std::string, std::string>>;

// Starts the program with stdout and stderr into `outFile`; the process id.
inline pid_t Spawn(const std::string& program, const std::vector<std::string>& args,
                   const std::string& outFile, const Env& env = {}) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int fd = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, 1);
    dup2(fd, 2);
    // An empty value takes the variable away.
    for (const auto& [k, v] : env)
      v.empty() ? unsetenv(k.c_str()) : setenv(k.c_str(), v.c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(98);
  }
  return pid;
}

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Runs a program to its end; its exit code (-1 when it did not exit), its
// output in `out`.
inline int RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::string& outFile, std::string* out = nullptr, const Env& env = {}) {
  int status = 0;
  waitpid(Spawn(program, args, outFile, env), &status, 0);
  if (out) *out = ReadText(outFile);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class ServerProcess {
 public:
  ~ServerProcess() { Kill(); }

  // Starts pelorin-server on a free port, with more arguments (a --store)
  // and environment; false when no port line came within 10 s.
  bool Start(const std::string& dataDir, const std::vector<std::string>& more = {},
             const Env& env = {}) {
    log_ = dataDir + ".log";
    unlink(log_.c_str());  // an earlier run's port line is no answer
    std::vector<std::string> args = {"--port", "0", "--data-dir", dataDir};
    args.insert(args.end(), more.begin(), more.end());
    pid_ = Spawn(PELORIN_SERVER_BINARY, args, log_, env);
    for (int i = 0; i < 1000; ++i) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {  // it gave up
        pid_ = -1;
        return false;
      }
      const std::string text = ReadText(log_);
      if (text.starts_with("port ") && text.find('\n') != std::string::npos) {
        port_ = std::stoi(text.substr(5));
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  int port() const { return port_; }
  pid_t pid() const { return pid_; }
  std::string Host() const { return "127.0.0.1:" + std::to_string(port_); }
  std::string Log() const { return ReadText(log_); }
  // The environment that points the game at this server.
  Env GameEnv() const {
    return {{"PELORIN_SETTING_NET_API_HOST", Host()},
            {"PELORIN_SETTING_NET_FILE_HOST", Host()},
            {"PELORIN_SETTING_NET_PATH_ONLY_BASE", "http://" + Host()}};
  }
  bool running() const { return pid_ > 0 && kill(pid_, 0) == 0; }
  // Ends it at once, as a crash would; or asks it to stop.
  void Kill() { End(SIGKILL); }
  int Stop() { return End(SIGTERM); }

 private:
  int End(int signal) {
    if (pid_ <= 0) return -1;
    kill(pid_, signal);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  pid_t pid_ = -1;
  int port_ = 0;
  std::string log_;
};

}  // namespace server::testing
