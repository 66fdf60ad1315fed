/*
 * Loads a JSON table from the data folder and writes it back on `flush`. `open` refuses whenever a
 * later flush could overwrite a file whose content was neither loaded nor moved away.
 */
#include "platform/storage/LocalStore.h"

#include "platform/core/Environment.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/value/Json.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include <unistd.h>

namespace tavrenn {
namespace {

// Without slashes or dots, a name cannot lead out of the data folder.
bool isPlainWord(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

bool exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

bool setAside(const std::string& path) {
    std::string aside = path + ".damaged";
    // Tries ".damaged", then ".damaged2", ".damaged3" and so on, because renaming onto an existing
    // file would replace it.
    for (int number = 2; exists(aside); ++number) {
        aside = path + ".damaged" + std::to_string(number);
    }
    const bool moved = std::rename(path.c_str(), aside.c_str()) == 0;
    logLine(path + " is damaged" + (moved ? " and has been moved to " + aside : ""));
    return moved;
}

} // namespace

std::optional<LocalStore> LocalStore::open(std::string_view name) {
    const std::string& folder = Environment::instance().dataDir;
    if (folder.empty() || !isPlainWord(name)) {
        return std::nullopt;
    }
    LocalStore store(folder + "/" + std::string(name) + ".json");
    if (!exists(store._path)) {
        return store;
    }
    const auto text = readFile(store._path);
    if (!text) {
        logLine("Cannot read " + store._path);
        return std::nullopt;
    }
    if (auto saved = parseJson(*text); saved && saved->isObject()) {
        store._data = std::move(*saved);
        // Keeps the file's own text, so a file laid out differently from `toJson` is rewritten by
        // the first flush.
        store._written = *text;
    } else if (!setAside(store._path)) {
        return std::nullopt;
    }
    return store;
}

bool LocalStore::flush() {
    std::string text = toJson(_data);
    if (text != _written && !writeFileAtomically(_path, text)) {
        return false;
    }
    // Updated only after a successful write, so a failed flush is tried again next time.
    _written = std::move(text);
    return true;
}

} // namespace tavrenn
