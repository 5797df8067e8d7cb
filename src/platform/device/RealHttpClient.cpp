#include "platform/device/RealHttpClient.h"

#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/base/Log.h"
#include "platform/device/SaveWriters.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// A connection kept after a reply is used again for a next request to the
// same place only this long: well under the score server's idle close (1 s),
// so a kept connection is never taken just as the server drops it.
constexpr double kKeepSeconds = 0.5;
constexpr size_t kKeptPerOrigin = 2;

// One thread ends every request that runs past its deadline: it finishes
// the request as timed out and cuts its connection (again and again, as a
// cut before the socket opens is lost) until the send gives up. It is woken
// only for a deadline sooner than the one it sleeps towards, so a reply in
// time costs no hand-off to it.
struct Watchdog {
  struct Watch {
    Clock::time_point due;
    std::function<void()> expire;  // finishes the request as timed out
    std::function<void()> cut;     // cuts the request's connection
    Clock::time_point nextCut;
    bool fired = false;
    bool busy = false;  // expire or cut running, outside the lock
    bool over = false;
  };

  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable idle;  // a watch's expire or cut returned
  std::list<Watch> watches;
  std::thread thread;
  Clock::time_point sleepsUntil = Clock::time_point::max();
  bool ending = false;

  Watch* Add(Clock::time_point due, std::function<void()> expire, std::function<void()> cut) {
    std::lock_guard lock(mutex);
    if (!thread.joinable()) thread = std::thread([this] { Run(); });
    watches.push_back(Watch{due, std::move(expire), std::move(cut)});
    if (due < sleepsUntil) {
      sleepsUntil = due;
      wake.notify_one();
    }
    return &watches.back();
  }

  // Ends the watch once its expire or cut has returned; true if it fired.
  bool End(Watch* watch) {
    std::unique_lock lock(mutex);
    watch->over = true;
    idle.wait(lock, [&] { return !watch->busy; });
    const bool fired = watch->fired;
    watches.remove_if([&](const Watch& w) { return &w == watch; });
    return fired;
  }

  void Run() {
    using namespace std::chrono_literals;
    std::unique_lock lock(mutex);
    while (!ending) {
      const auto now = Clock::now();
      Watch* due = nullptr;
      auto next = Clock::time_point::max();
      for (auto& w : watches) {
        if (w.over || w.busy) continue;
        const auto at = w.fired ? w.nextCut : w.due;
        if (at <= now) {
          due = &w;
          break;
        }
        next = std::min(next, at);
      }
      if (!due) {
        sleepsUntil = next;
        if (next == Clock::time_point::max()) wake.wait(lock);
        else wake.wait_until(lock, next);
        continue;
      }
      // Only a watch that fired touches its request and connection, and its
      // send waits in End until that is over.
      const bool first = !due->fired;
      due->fired = true;
      due->busy = true;
      lock.unlock();
      if (first) due->expire();
      due->cut();
      lock.lock();
      due->busy = false;
      due->nextCut = Clock::now() + 20ms;
      idle.notify_all();
    }
  }

  void Join() {
    {
      std::lock_guard lock(mutex);
      ending = true;
    }
    wake.notify_all();
    if (thread.joinable()) thread.join();
  }
};

// Requests run on long-lived workers, one more started whenever every worker
// is busy, and a connection is kept a short while for the next request: a
// new thread and connection per request cost more hand-offs on a loaded
// machine than the exchange itself. Never destroyed (workers use it until
// they are joined at exit).
struct Pool {
  struct Kept {
    std::string key;
    std::unique_ptr<httplib::Client> client;
    Clock::time_point since;
  };

  std::mutex mutex;
  std::condition_variable wake;  // workers: a job came, or the process ends
  std::condition_variable done;  // WaitAll: no job left
  std::deque<std::function<void()>> jobs;
  std::vector<std::thread> threads;
  size_t waiting = 0;  // workers free for a job
  size_t unfinished = 0;  // jobs queued or running
  bool ending = false;
  std::vector<Kept> kept;
  Watchdog watchdog;

  static Pool& Shared() {
    static Pool* pool = [] {
      // The log and the crypto library are set up first so that both
      // outlive the exit join below.
      SaveWriters::Prepare();
      auto* p = new Pool();
      // A forked child has none of the workers to join.
      static const pid_t owner = ::getpid();
      std::atexit([] {
        if (::getpid() == owner) Shared().JoinAll();
      });
      return p;
    }();
    return *pool;
  }

  // False when no worker could run the job.
  bool Run(std::function<void()> job) {
    std::lock_guard lock(mutex);
    if (ending) return false;
    jobs.push_back(std::move(job));
    ++unfinished;
    if (waiting < jobs.size()) {
      try {
        threads.emplace_back([this] { Work(); });
        ++waiting;
      } catch (const std::system_error& e) {
        // Another worker takes it when free; with none, it cannot run.
        if (threads.empty()) {
          jobs.pop_back();
          --unfinished;
          Log::Errorf("Http: no thread for the request: {}", e.what());
          return false;
        }
      }
    }
    wake.notify_one();
    return true;
  }

  void Work() {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [&] { return ending || !jobs.empty(); });
      if (jobs.empty()) return;
      auto job = std::move(jobs.front());
      jobs.pop_front();
      --waiting;
      lock.unlock();
      job();
      job = nullptr;  // the request is let go before WaitAll returns
      lock.lock();
      ++waiting;
      if (--unfinished == 0) done.notify_all();
    }
  }

  void WaitAll() {
    std::unique_lock lock(mutex);
    done.wait(lock, [&] { return unfinished == 0; });
  }

  void JoinAll() {
    std::vector<std::thread> leaving;
    {
      std::lock_guard lock(mutex);
      ending = true;
      leaving.swap(threads);
    }
    wake.notify_all();
    for (auto& t : leaving) t.join();
    watchdog.Join();
    std::lock_guard lock(mutex);
    kept.clear();
  }

  // A connection kept for `key` and not idle too long, or null.
  std::unique_ptr<httplib::Client> Take(const std::string& key) {
    std::vector<Kept> stale;
    std::unique_ptr<httplib::Client> found;
    {
      std::lock_guard lock(mutex);
      const auto now = Clock::now();
      for (auto it = kept.begin(); it != kept.end();) {
        if (std::chrono::duration<double>(now - it->since).count() > kKeepSeconds) {
          stale.push_back(std::move(*it));
          it = kept.erase(it);
        } else if (!found && it->key == key) {
          found = std::move(it->client);
          it = kept.erase(it);
        } else {
          ++it;
        }
      }
    }
    return found;  // the stale ones close here, outside the lock
  }

  void Keep(std::string key, std::unique_ptr<httplib::Client> client) {
    std::unique_ptr<httplib::Client> dropped;
    std::lock_guard lock(mutex);
    size_t same = 0;
    for (const auto& k : kept) same += k.key == key;
    if (same >= kKeptPerOrigin) {
      auto oldest = std::find_if(kept.begin(), kept.end(), [&](const Kept& k) { return k.key == key; });
      dropped = std::move(oldest->client);
      kept.erase(oldest);
    }
    kept.push_back(Kept{std::move(key), std::move(client), Clock::now()});
  }
};

void SetTimeout(double seconds, auto&& setter) {
  if (!(seconds > 0)) seconds = 0.001;
  double whole = std::floor(seconds);
  setter(time_t(whole), time_t((seconds - whole) * 1e6));
}

}  // namespace

void RealHttpClient::Perform(HttpRequest& request) {
  const HttpRequestDef& def = request.def();
  const std::string script = request.ScriptName();
  auto fail = [&](HttpError kind, const std::string& why, int status = 0, std::string text = {}) {
    request.Finish(status, std::move(text), kind, script + ": " + why);
  };

  // "scheme://host[:port]" for the client, the rest is the request path.
  std::string_view url = def.url;
  size_t scheme = url.find("://");
  std::string_view schemeName = scheme == std::string_view::npos ? std::string_view() : url.substr(0, scheme);
  if (schemeName != "http" && schemeName != "https") return fail(HttpError::BadAddress, "not an http or https address");
  size_t pathAt = url.find('/', scheme + 3);
  std::string origin(url.substr(0, pathAt));
  std::string path = pathAt == std::string_view::npos ? "/" : std::string(url.substr(pathAt));
  if (origin.size() <= scheme + 3) return fail(HttpError::BadAddress, "address has no host");

  // A kept connection serves only requests that would have opened the same one.
  const std::string keepKey = origin + '\n' + def.caFile;
  std::unique_ptr<httplib::Client> kept = Pool::Shared().Take(keepKey);
  if (!kept) kept = std::make_unique<httplib::Client>(origin);
  httplib::Client& client = *kept;
  if (!client.is_valid()) return fail(HttpError::BadAddress, "address cannot be used");
  client.set_keep_alive(true);
  SetTimeout(def.connectTimeout, [&](time_t s, time_t us) { client.set_connection_timeout(s, us); });
  SetTimeout(def.readTimeout, [&](time_t s, time_t us) { client.set_read_timeout(s, us); });
  SetTimeout(def.readTimeout, [&](time_t s, time_t us) { client.set_write_timeout(s, us); });
  client.set_follow_location(false);
  // A request's headers and body go in two writes; without this the body
  // waits for the server's delayed acknowledgement.
  client.set_tcp_nodelay(true);
  if (schemeName == "https") {
    client.enable_server_certificate_verification(true);
    if (!def.caFile.empty()) client.set_ca_cert_path(def.caFile);
  }

  httplib::Request req;
  req.method = def.method;
  req.path = path;
  if (!def.contentType.empty()) req.set_header("Content-Type", def.contentType);
  req.body = def.body;
  std::string text;
  bool tooLarge = false;
  req.content_receiver = [&](const char* data, size_t n, uint64_t, uint64_t) {
    if (text.size() + n > def.maxReplyBytes) {
      tooLarge = true;
      return false;
    }
    text.append(data, n);
    return true;
  };

  httplib::Response res;
  httplib::Error err = httplib::Error::Success;
  auto start = Clock::now();
  const double deadline = request.deadlineSeconds();

  // The time-outs bound each read, not the exchange: a server that sends a
  // byte now and then would hold the request for ever. The watchdog ends it
  // at the deadline.
  const std::string overdue = "no whole reply within " + std::to_string(int64_t(std::ceil(deadline))) + " s";
  const auto due = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(deadline));
  Watchdog& watchdog = Pool::Shared().watchdog;
  Watchdog::Watch* watch = watchdog.Add(
      due, [&] { fail(HttpError::Timeout, overdue); }, [&] { client.stop(); });
  bool sent = false;
  try {
    sent = client.send(req, res, err);
  } catch (...) {
    watchdog.End(watch);  // the watch refers to this call's locals
    throw;
  }
  const bool fired = watchdog.End(watch);
  double elapsed = std::chrono::duration<double>(Clock::now() - start).count();

  if (fired) return fail(HttpError::Timeout, overdue);
  // The library closes the connection after a failure or a server's close.
  if (sent && client.is_socket_open()) Pool::Shared().Keep(keepKey, std::move(kept));
  if (tooLarge) return fail(HttpError::TooLarge, "reply larger than " + std::to_string(def.maxReplyBytes) + " bytes");
  if (!sent) {
    switch (err) {
      case httplib::Error::Connection:
        return fail(HttpError::Refused, "connection refused");
      case httplib::Error::ConnectionTimeout:
        return fail(HttpError::Timeout, "connect timed out");
      case httplib::Error::Read:
        // A read that ran out its time is a time-out; anything sooner, a cut connection.
        if (elapsed + 0.05 >= def.readTimeout) return fail(HttpError::Timeout, "reply timed out");
        return fail(HttpError::Network, "connection closed before the reply ended");
      default:
        return fail(HttpError::Network, httplib::to_string(err));
    }
  }
  if (res.status != 200)
    return fail(HttpError::Status, "status " + std::to_string(res.status), res.status, std::move(text));
  request.Finish(res.status, std::move(text), HttpError::None, {});
}

void RealHttpClient::Send(std::shared_ptr<HttpRequest> request) {
  bool started = Pool::Shared().Run([request] {
    try {
      Perform(*request);
      if (!request->ok()) Log::Warningf("Http: {} {}", request->def().method, request->error());
    } catch (const std::exception& e) {
      request->Finish(0, {}, HttpError::Network, request->ScriptName() + ": " + e.what());
    }
  });
  if (!started) request->Finish(0, {}, HttpError::Network, request->ScriptName() + ": no thread for the request");
}

void RealHttpClient::WaitAll() { Pool::Shared().WaitAll(); }

}  // namespace platform
