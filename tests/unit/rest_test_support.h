#pragma once
// A scripted HTTP transport for the REST tests: answers requests from a queue and keeps every request sent,
// and a fixture that routes the run's HTTP client through it with the environment's streams, clock and
// sleep captured, so nothing goes to the network and nothing waits.
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/CLIEnvironment.h"
#include "cli/ServiceAccess.h"
#include "cli/rest/AbstractRestClient.h"
#include "cli/rest/CliRestClientBuilder.h"
#include "cli/rest/HttpClient.h"
#include "norix/commons/Exceptions.h"
#include "norix/marshalling/ValueTypes.h"

namespace orvane::cli::rest::testing {

struct ScriptedAnswer {
  int status = 200;
  std::string body;
  std::vector<HttpHeader> headers;
  bool transportFailure = false;  // no answer at all
};

inline ScriptedAnswer jsonAnswer(int status, std::string body, std::string contentType = "application/json") {
  return {status, std::move(body), {{"Content-Type", std::move(contentType)}}};
}

class ScriptedTransport : public HttpTransport {
 public:
  explicit ScriptedTransport(std::shared_ptr<std::vector<HttpRequest>> sent,
                             std::shared_ptr<std::deque<ScriptedAnswer>> answers)
      : sent_(std::move(sent)), answers_(std::move(answers)) {}

  HttpResponse send(const HttpRequest& request) override {
    sent_->push_back(request);
    if (answers_->empty()) throw norix::commons::ProcessingException(std::string("no scripted answer left"));
    ScriptedAnswer answer = answers_->front();
    answers_->pop_front();
    if (answer.transportFailure)
      throw norix::commons::ProcessingException(std::string("Failed to connect to srv.test port 443"));
    HttpResponse response;
    response.status = answer.status;
    response.body = answer.body;
    response.headers = answer.headers;
    return response;
  }

 private:
  std::shared_ptr<std::vector<HttpRequest>> sent_;
  std::shared_ptr<std::deque<ScriptedAnswer>> answers_;
};

// Gives a test the builder's HTTP client with a scripted transport, the environment's three streams as
// strings, a clock that only the sleeper moves, and the list of sleeps.
class RestFixture : public ::testing::Test, protected ServiceAccess {
 protected:
  void SetUp() override {
    env().reset();
    env().setStreams(out, err, in);
    env().setClock([this] { return now; });
    env().setSleeper([this](std::chrono::milliseconds d) {
      sleeps.push_back(d);
      now += d;
    });
    env().setLauncher([this](const std::string& program, const std::string& argument) {
      launched.push_back(program + " " + argument);
    });
    builder().setTransport(std::make_unique<ScriptedTransport>(sent, answers));
  }

  void TearDown() override {
    builder().setTransport(std::make_unique<CurlTransport>());
    env().reset();
  }

  CliRestClientBuilder& builder() { return restClientBuilder(); }

  void answer(ScriptedAnswer a) { answers->push_back(std::move(a)); }
  void answerJson(int status, std::string body) { answers->push_back(jsonAnswer(status, std::move(body))); }

  // The form of a sent request as name=value pairs in order, values decoded.
  static std::vector<std::pair<std::string, std::string>> form(const HttpRequest& request) {
    std::vector<std::pair<std::string, std::string>> fields;
    std::string body = request.body.value_or("");
    std::size_t start = 0;
    while (start < body.size()) {
      auto end = body.find('&', start);
      if (end == std::string::npos) end = body.size();
      std::string field = body.substr(start, end - start);
      auto eq = field.find('=');
      fields.emplace_back(decode(field.substr(0, eq)), eq == std::string::npos ? "" : decode(field.substr(eq + 1)));
      start = end + 1;
    }
    return fields;
  }
  static std::optional<std::string> formValue(const HttpRequest& request, const std::string& name) {
    for (auto& [n, v] : form(request))
      if (n == name) return v;
    return std::nullopt;
  }
  static std::string decode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '+') {
        out += ' ';
      } else if (text[i] == '%' && i + 2 < text.size()) {
        out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else {
        out += text[i];
      }
    }
    return out;
  }

  std::ostringstream out;
  std::ostringstream err;
  std::istringstream in;
  norix::marshalling::Instant now = norix::marshalling::parseInstant("2026-03-01T09:30:00Z");
  std::vector<std::chrono::milliseconds> sleeps;
  std::vector<std::string> launched;
  std::shared_ptr<std::vector<HttpRequest>> sent = std::make_shared<std::vector<HttpRequest>>();
  std::shared_ptr<std::deque<ScriptedAnswer>> answers = std::make_shared<std::deque<ScriptedAnswer>>();
};

}  // namespace orvane::cli::rest::testing
