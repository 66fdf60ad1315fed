#pragma once

#include "platform/display/Sprite.h"
#include "services/events/NorvReadyEvent.h"
#include "services/utils/IDisposable.h"

namespace tavrenn {

class NorvLoadImage;

/// Shows the picture at a URL, and sends `NorvReadyEvent::READY` when it has arrived. A cached
/// picture arrives at once, before anybody can listen: ask `isReady` first. When the download fails
/// the image keeps what it showed.
class Image : public Sprite, public IDisposable {
public:
    static constexpr int NATURAL = -1;

    /// A width or a height above 0 is fixed: the picture is stretched to it.
    explicit Image(std::string url, int width = NATURAL, int height = NATURAL, bool useCache = true)
        : _url(std::move(url)), _fixedWidth(width), _fixedHeight(height), _useCache(useCache) {}

    /// Changes to another picture. The present URL changes nothing.
    void reloadImage(std::string_view url);

    const std::string& url() const { return _url; }
    /// Whether the picture of the present URL is being shown.
    bool isReady() const;

    double width() const override { return _fixedWidth > 0 ? _fixedWidth : Sprite::width(); }
    double height() const override { return _fixedHeight > 0 ? _fixedHeight : Sprite::height(); }

    void dispose() override;

protected:
    void init() override;

private:
    void onLoaded();
    void dropItem(bool releasePicture);

    std::string _url;
    int _fixedWidth;
    int _fixedHeight;
    bool _useCache;
    Ref<NorvLoadImage> _item;
};

} // namespace tavrenn
