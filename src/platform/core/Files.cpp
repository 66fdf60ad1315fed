/*
 * Reads whole files, and replaces them by way of a draft that is complete before a rename puts it
 * in place.
 */
#include "platform/core/Files.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include <unistd.h>

namespace tavrenn {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool writeDurably(const std::string& path, std::string_view content) {
    const File file(std::fopen(path.c_str(), "wb"));
    // The order matters: fflush hands the C library's buffer to the system, and only then can
    // fsync push those bytes to the disk.
    return file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

} // namespace

std::optional<Bytes> readFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    const File file(error ? nullptr : std::fopen(path.c_str(), "rb"));
    if (!file) {
        return std::nullopt;
    }
    Bytes content(size, '\0');
    // A file that shrank after it was measured gives nothing, rather than content padded with
    // zeros.
    if (std::fread(content.data(), 1, size, file.get()) != size) {
        return std::nullopt;
    }
    return content;
}

bool writeFileAtomically(const std::string& path, std::string_view content) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    // The draft lies in the target's folder because a rename cannot cross file systems; the
    // process id keeps two processes from sharing a draft.
    const std::string draft = path + ".new." + std::to_string(getpid());
    if (writeDurably(draft, content) && std::rename(draft.c_str(), path.c_str()) == 0) {
        return true;
    }
    std::filesystem::remove(draft, ignored);
    return false;
}

} // namespace tavrenn
