// A real HTTP server on the loopback address for the length of a test, and what the tests need around it.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

/// Long enough for any loaded machine; a test that waits this long has failed.
constexpr std::chrono::seconds kPatience{20};

class TestServer {
public:
    using Routes = std::function<void(httplib::Server&)>;

    explicit TestServer(const Routes& routes) : TestServer(std::make_unique<httplib::Server>(), routes, "http") {}
    /// Speaks HTTPS with the certificate and key of the two PEM files.
    TestServer(const Routes& routes, const std::string& certificate, const std::string& key)
        : TestServer(std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str()), routes, "https") {}
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;
    ~TestServer() {
        server_->stop();
        thread_.join();
    }

    [[nodiscard]] std::string url(const std::string& path) const {
        return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
    }
    [[nodiscard]] int port() const { return port_; }

private:
    TestServer(std::unique_ptr<httplib::Server> server, const Routes& routes, std::string scheme)
        : server_(std::move(server)), scheme_(std::move(scheme)) {
        routes(*server_);
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) ADD_FAILURE() << "no port for the test server";
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // Connections queue from the bind on; stopping works once the loop runs.
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!server_->is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    }

    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_ = 0;
    std::thread thread_;
};

/// A port on the loopback address where nothing listens, held so that nothing else takes it: connecting is refused.
class RefusingPort {
public:
    RefusingPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ADD_FAILURE() << "cannot hold a port";
        }
        port_ = ntohs(address.sin_port);
    }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    ~RefusingPort() { ::close(socket_); }

    [[nodiscard]] std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    int socket_;
    int port_ = 0;
};

/// A latch that handlers of the server and listeners on workers open, and that the test waits for.
class Gate {
public:
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    void close() {
        std::lock_guard lock(mutex_);
        open_ = false;
    }
    /// False when it stayed shut for the whole patience.
    bool wait() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, kPatience, [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};
