#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace services {

/// The operating system's name and release.
[[nodiscard]] std::string operatingSystem();

/// What the device's build-properties file says of it. A machine without that file is a "PC".
class DeviceInfo {
public:
    enum class Property {
        OsName,
        OsVersion,
        OsBuild,
        OsSdkVersion,
        OsSdkDescription,
        ProductModel,
        ProductBrand,
        ProductName,
        ProductVersion,
        ProductBoard,
        ProductCpu,
        ProductManufacturer,
        OpenGlesVersion,
        LcdDensity,
        DalvikHeapSize,
    };

    /// From lines of the form key=value.
    explicit DeviceInfo(std::string_view buildFile);

    /// The file's text; a stand-by text when there is no such file, and an empty one when it is unreadable.
    [[nodiscard]] static std::string getBuildFile(const std::filesystem::path& path);

    [[nodiscard]] const std::optional<std::string>& value(Property property) const {
        return _values.at(static_cast<std::size_t>(property));
    }
    [[nodiscard]] std::string model() const { return value(Property::ProductModel).value_or("null"); }
    [[nodiscard]] std::string os() const;
    [[nodiscard]] int sdkVersion() const;

private:
    void readLine(std::string_view line);

    std::array<std::optional<std::string>, static_cast<std::size_t>(Property::DalvikHeapSize) + 1> _values;
};

} // namespace services
