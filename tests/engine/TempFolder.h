// A folder of its own for a test's files, removed with everything in it when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the six X's in place with a unique ending, so the string must be
        // writable and holds the real name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "engine-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary folder";
        path_ = pattern + "/";
    }
    // A copy would remove the same folder a second time, while the other may still be using it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code error;
        // With an error code, a failed removal does not throw out of the destructor.
        std::filesystem::remove_all(path_, error);
    }

    /// The folder, ending with '/'.
    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] std::string operator/(std::string_view name) const { return path_ + std::string(name); }

    void write(std::string_view name, std::span<const unsigned char> bytes) const {
        std::filesystem::path file = *this / name;
        // A name such as "a/b.png" gets its subfolder first.
        std::filesystem::create_directories(file.parent_path());
        // An existing file is replaced. The stream is a temporary, so the file is closed before
        // write returns.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void write(std::string_view name, std::string_view text) const {
        write(name, std::span(reinterpret_cast<const unsigned char*>(text.data()), text.size()));
    }

    // A missing file reads as an empty string, the same as an empty one.
    [[nodiscard]] std::string read(std::string_view name) const {
        std::ifstream file(*this / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    /// The names in the folder, sorted.
    [[nodiscard]] std::vector<std::string> names() const {
        std::vector<std::string> found;
        // Subfolders are listed by name but not entered.
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            found.push_back(entry.path().filename().string());
        }
        std::sort(found.begin(), found.end());
        return found;
    }

private:
    std::string path_;
};
