#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace support {

/// A real HTTP server on a free port of this machine. It is an object store below "/store/", and misbehaves in
/// each of the `FAULTS` below "/NAME/". Below "/trickle/" it sends a kilobyte one byte every `TRICKLE_INTERVAL`: it
/// never stands still for long, and takes far longer than any request may, so only a request's time limit ends it.
/// Below "/stall/SENT-of-SIZE" it announces SIZE bytes, sends SENT of them and then waits, for a download that is
/// caught halfway.
class LoopbackServer {
public:
    static constexpr std::array FAULTS = {"missing", "error", "hang", "cutoff", "oversized"};
    static constexpr auto TRICKLE_INTERVAL = std::chrono::seconds(1);
    static constexpr std::size_t TRICKLE_SIZE = 1024;

    LoopbackServer() {
        addStore();
        addFaults();
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running())
            std::this_thread::yield();
    }

    ~LoopbackServer() {
        _stopping = true;
        _server.stop();
        _thread.join();
    }

    [[nodiscard]] std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

    /// Serves the content at "/store/" followed by the name.
    void put(const std::string& name, std::string content) {
        const std::lock_guard lock(_mutex);
        _objects[name] = std::move(content);
    }

    /// What the store has been asked so far.
    [[nodiscard]] std::vector<httplib::Request> requests() {
        const std::lock_guard lock(_mutex);
        return _requests;
    }

private:
    void addStore() {
        _server.Post("/store/", [this](const httplib::Request& request, httplib::Response& response) {
            put(request.get_file_value("key").content, request.get_file_value("file").content);
            const std::lock_guard lock(_mutex);
            _requests.push_back(request);
            response.status = 204;
        });
        _server.Get("/store/(.+)", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(_mutex);
            _requests.push_back(request);
            if (const auto object = _objects.find(request.matches[1]); object != _objects.end())
                response.set_content(object->second, BINARY);
            else
                response.status = 404;
        });
    }

    void addFault(const std::string& name, const std::function<void(httplib::Response&)>& answer) {
        const auto handler = [answer](const httplib::Request&, httplib::Response& response) { answer(response); };
        _server.Get("/" + name + "/.*", handler).Post("/" + name + "/.*", handler);
    }

    void addFaults() {
        addFault("error", [](httplib::Response& response) { response.status = 500; });
        addFault("hang", [this](httplib::Response&) {
            while (!_stopping)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        });
        addFault("cutoff", [](httplib::Response& response) {
            response.set_content_provider(1000, BINARY, [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        });
        addFault("trickle", [this](httplib::Response& response) {
            response.set_content_provider(TRICKLE_SIZE, BINARY, [this](std::size_t, std::size_t, auto& sink) {
                return pause(TRICKLE_INTERVAL) && sink.write("x", 1);
            });
        });
        _server.Get(R"(/stall/(\d+)-of-(\d+))", [this](const httplib::Request& request, httplib::Response& response) {
            const std::size_t sent = std::stoul(request.matches[1]);
            response.set_content_provider(std::stoul(request.matches[2]), BINARY,
                                          [this, sent](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              if (offset < sent)
                                                  return sink.write(std::string(sent - offset, 'x').data(),
                                                                    sent - offset);
                                              while (!_stopping)
                                                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                              return false;
                                          });
        });
        addFault("oversized", [](httplib::Response& response) {
            response.set_chunked_content_provider(BINARY, [](std::size_t, httplib::DataSink& sink) {
                static const std::string endless(1U << 16U, 'x');
                return sink.write(endless.data(), endless.size());
            });
        });
    }

    /// False when the server stops meanwhile.
    bool pause(std::chrono::milliseconds span) const {
        constexpr auto STEP = std::chrono::milliseconds(5);
        for (std::chrono::milliseconds waited{}; waited < span; waited += STEP) {
            if (_stopping)
                return false;
            std::this_thread::sleep_for(STEP);
        }
        return !_stopping;
    }

    static constexpr const char* BINARY = "application/octet-stream";

    httplib::Server _server;
    int _port = 0;
    std::atomic<bool> _stopping = false;
    std::mutex _mutex;
    std::map<std::string, std::string> _objects;
    std::vector<httplib::Request> _requests;
    std::thread _thread;
};

} // namespace support
