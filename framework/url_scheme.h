#pragma once
// Opening an address through the app registered for its scheme, and the LINE
// and Twitter shares built on it. The Java side calls the given method of the
// named scene object back with one result text.
//
//   LineManager::SendMessage("a b#c", gameObject(), "OnShared");
//   // opens line://msg/text/a%20b%23c

#include <string>

#include "framework/android_base.h"

class UrlScheme : public AndroidBase<UrlScheme> {
 public:
  std::string ClassName() const override { return "com.tarnwick.utility.UrlScheme"; }

  // Nothing for an empty url; otherwise the Java "open" with url + escaped
  // add, the object's name ("" for none) and the method.
  static void Open(const std::string& url, const std::string& add, engine::GameObject* object,
                   const std::string& methodName);
  // A URI text escaped as a whole: characters that may stand in a URI stay,
  // others become %XX of their UTF-8 bytes; then " " and "#" become "%20"
  // and "%23".
  static std::string Escape(const std::string& text);
};

class LineManager {
 public:
  static constexpr const char* SendMessageUrl = "line://msg/text/";
  // Nothing without a registered UrlScheme.
  static void SendMessage(const std::string& text, engine::GameObject* object,
                          const std::string& methodName);
  static bool IsExistApplication();
  static std::string DeviceId();
};

class TwitterManager {
 public:
  static constexpr const char* TweetUrl = "twitter://post?message=";
  struct TweetResult {
    static constexpr const char* Success = "-1";
    static constexpr const char* Failure = "0";
  };
  static void Tweet(const std::string& text, engine::GameObject* object,
                    const std::string& methodName);
  static bool IsExistApplication();
  static std::string DeviceId();
};

// Ready-made share buttons: a click of the widget toolkit shares `text`.
class LineSendMessageButton : public engine::Behaviour {
 public:
  std::string text;
  engine::Ref<engine::GameObject> target;
  std::string method;
  // The scene builder's set-up step: an absent target becomes this object.
  void Reset();
  virtual void OnClick();
  const engine::MethodTable* GetMethods() const override;
};

class TweetButton : public engine::Behaviour {
 public:
  std::string text;
  engine::Ref<engine::GameObject> target;
  std::string method;
  void Reset();
  virtual void OnClick();
  const engine::MethodTable* GetMethods() const override;
};
