/*
 * Collects pictures as closures and runs them in parallel on delivery. Single files become
 * complete jobs at once, while atlas pictures gather in a sheet per atlas, where named entries
 * point at painters by index. Delivery makes one job per painter, and the job that finishes a
 * sheet last also packs it. Entries are packed in the order they were made, whichever job finished
 * first.
 */
#include "world/Studio.h"

#include "common/Atlas.h"
#include "common/Parallel.h"

#include <atomic>
#include <fmt/core.h>
#include <memory>

namespace tavrenn::content {

void Studio::orderFile(const std::string& path, Painter painter) {
    _files.emplace_back(
        [file = _folder + "/" + path, paint = std::move(painter)] { paint().save(file); });
}

void Studio::orderLockable(const std::string& path, Painter painter) {
    _files.emplace_back([base = _folder + "/" + path, paint = std::move(painter)] {
        const Image image = paint();
        image.save(base + ".png");
        image.greyedOut().save(base + "_dark.png");
    });
}

void Studio::orderFrame(const std::string& atlas, const std::string& name, Painter painter) {
    Sheet& sheet = _sheets[atlas];
    // The entry takes the painter's index before the painter is added, so these two lines must
    // keep their order.
    sheet.entries.push_back({name, sheet.painters.size()});
    sheet.painters.push_back(std::move(painter));
}

void Studio::orderAnimation(const std::string& atlas, const std::string& name, int frames,
                            const FramePainter& painter, Playback playback) {
    Sheet& sheet = _sheets[atlas];
    // Three frames with a hold of 2 and 2 loops list 12 steps, showing frames 0 0 1 1 2 2 and the
    // same again. Each frame is still painted once, as several entries share its index. The
    // painters are added afterwards because their current count is the base of these indices.
    for (int step = 0; step < frames * playback.hold * playback.loops; ++step) {
        const auto frame = static_cast<std::size_t>(step / playback.hold % frames);
        sheet.entries.push_back(
            {fmt::format("{}_{:04}", name, step), sheet.painters.size() + frame});
    }
    for (int frame = 0; frame < frames; ++frame) {
        sheet.painters.emplace_back([painter, frame] { return painter(frame); });
    }
}

void Studio::deliver() {
    struct Progress {
        explicit Progress(std::size_t count) : images(count), unpainted(count) {}

        std::vector<Image> images;
        std::atomic<std::size_t> unpainted;
    };

    // The jobs keep references into the sheets, which must therefore stay unchanged until the jobs
    // have run.
    std::vector<std::function<void()>> jobs = std::move(_files);
    for (const auto& named : _sheets) {
        const auto progress = std::make_shared<Progress>(named.second.painters.size());
        for (std::size_t index = 0; index < progress->images.size(); ++index) {
            // Whoever paints a sheet's last frame packs it, so its frames need not be kept long.
            jobs.emplace_back([this, &named, progress, index] {
                const auto& [path, sheet] = named;
                progress->images[index] = sheet.painters[index]();
                // The atomic countdown reaches zero in exactly one job, after every picture of the
                // sheet has been stored.
                if (--progress->unpainted == 0) {
                    Atlas atlas;
                    for (const Entry& entry : sheet.entries) {
                        atlas.add(entry.name, progress->images[entry.painter]);
                    }
                    progress->images.clear();
                    atlas.save(_folder + "/" + path);
                }
            });
        }
    }
    parallelFor(jobs.size(), [&](std::size_t index) { jobs[index](); });
}

} // namespace tavrenn::content
