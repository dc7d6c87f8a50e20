#pragma once

#include "services/http/HttpClient.h"

#include <utility>

namespace services {

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Percent-encodes everything but letters, digits and "-._~".
[[nodiscard]] std::string urlEncode(std::string_view text);
/// "name=value&name=value", encoded.
[[nodiscard]] std::string urlEncode(const FormFields& fields);

/// A POST of a URL-encoded form.
[[nodiscard]] HttpRequest formRequest(std::string url, const FormFields& fields);

/// Builds the POST of a browser's upload form. Fields always precede files, as object stores require.
class MultiPart {
public:
    explicit MultiPart(std::string url) : _url(std::move(url)) {}

    void addField(std::string name, std::string value) { _fields.emplace_back(std::move(name), std::move(value)); }
    void addFile(std::string name, base::Bytes bytes, std::string contentType, std::string fileName);

    [[nodiscard]] HttpRequest request() const;

private:
    struct File {
        std::string name;
        base::Bytes bytes;
        std::string contentType;
        std::string fileName;
    };

    std::string _url;
    FormFields _fields;
    std::vector<File> _files;
};

} // namespace services
