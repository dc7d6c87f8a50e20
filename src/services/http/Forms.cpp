/*
 * Turns name and value pairs, and files, into POST requests that a client can send. A plain form
 * becomes one URL-encoded string, while a multipart form collects its parts first and joins them
 * when the request is asked for. Both end in the same helper, which sets the content type and the
 * body.
 */
#include "services/http/Forms.h"

#include "base/Random.h"

#include <fmt/core.h>

namespace services {
namespace {

constexpr int MAX_BOUNDARY = 100'000'000;

// The ranges are spelled out, so the locale has no say, and the bytes of a multi-byte UTF-8
// character fall outside them.
bool isUnreserved(char c) {
    const bool isAlphanumeric = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    return isAlphanumeric || std::string_view("-._~").find(c) != std::string_view::npos;
}

// The body is set even when it is empty, and its presence is what makes the request a POST.
HttpRequest post(std::string url, std::string_view contentType, std::string_view body) {
    return {.url = std::move(url),
            .headers = {fmt::format("Content-type: {}", contentType)},
            .body = base::Bytes(body.begin(), body.end())};
}

} // namespace

std::string urlEncode(std::string_view text) {
    std::string encoded;
    // The cast to unsigned keeps bytes from 0x80 up at two hex digits where char is signed. A
    // space becomes %20, not a plus.
    for (const char c : text)
        encoded += isUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return encoded;
}

// Each pair adds at least its "=", so the text is empty just before the first pair, which gets no
// "&". The pairs a=1 and b=x y give "a=1&b=x%20y"; repeated names stay, in their order.
std::string urlEncode(const FormFields& fields) {
    std::string encoded;
    for (const auto& [name, value] : fields)
        encoded += fmt::format("{}{}={}", encoded.empty() ? "" : "&", urlEncode(name), urlEncode(value));
    return encoded;
}

HttpRequest formRequest(std::string url, const FormFields& fields) {
    return post(std::move(url), "application/x-www-form-urlencoded", urlEncode(fields));
}

void MultiPart::addFile(std::string name, base::Bytes bytes, std::string contentType, std::string fileName) {
    _files.push_back({std::move(name), std::move(bytes), std::move(contentType), std::move(fileName)});
}

// Changes nothing in the object, so it can be called again; each call draws a new boundary.
HttpRequest MultiPart::request() const {
    const int boundary = base::cosmeticRandom().nextMax(MAX_BOUNDARY + 1);
    // Stops short of the line break, because a file still adds its name to the same header line.
    const auto opening = [boundary](const std::string& name) {
        return fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary, name);
    };

    std::string body;
    for (const auto& [name, value] : _fields)
        body += fmt::format("{}\r\n\r\n{}\r\n", opening(name), value);
    for (const File& file : _files)
        body += fmt::format("{}; filename=\"{}\"\r\nContent-Type: {}\r\n\r\n{}\r\n", opening(file.name), file.fileName,
                            file.contentType, base::asText(file.bytes));
    // With boundary 42 each part opens with "--42", and the two extra hyphens of "--42--" tell the
    // receiver that no part follows.
    body += fmt::format("--{}--\r\n", boundary);
    return post(_url, fmt::format("multipart/form-data; boundary={}", boundary), body);
}

} // namespace services
