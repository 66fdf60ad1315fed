#pragma once

#include "services/net/NorvLoadItem.h"
#include "services/net/NorvLoadService.h"
#include "services/utils/UrlEncoding.h"

/// The kinds of load item, one for each kind of payload.
namespace tavrenn {

enum class RequestMethod { Get, Post };

/// A text. It carries the cache-buster, and is tried again after a transport error.
class NorvLoadUrl : public NorvLoadItem {
public:
    explicit NorvLoadUrl(std::string url, int priority = 0, RequestVariables variables = {},
                         RequestMethod method = RequestMethod::Get, int maxRetries = 3);

    /// Empty until the item has completed.
    std::string text() const;
    bool accepts(const LoadPayload& payload) const override;

private:
    HttpRequest request() const override;
    LoadPayload decode(Bytes bytes) override { return bytes; }

    RequestVariables _variables;
    RequestMethod _method;
};

/// A text that is parsed as XML.
class NorvLoadXML : public NorvLoadUrl {
public:
    using NorvLoadUrl::NorvLoadUrl;

    /// The root element; null until the item has completed.
    const Xml* xml() const { return std::get_if<Xml>(&data()); }
    bool accepts(const LoadPayload& payload) const override;

private:
    LoadPayload decode(Bytes bytes) override;
};

/// An MP3, which is decoded while it plays. It carries the cache-buster.
class NorvLoadSound : public NorvLoadItem {
public:
    explicit NorvLoadSound(std::string url, int priority = 0, RequestVariables variables = {});

    Ref<Sound> sound() const { return dataAs<Sound>(); }
    bool accepts(const LoadPayload& payload) const override;

private:
    HttpRequest request() const override;
    LoadPayload decode(Bytes bytes) override;

    RequestVariables _variables;
};

/// A picture.
class NorvLoadImage : public NorvLoadItem {
public:
    explicit NorvLoadImage(std::string url, int priority = 0)
        : NorvLoadItem(std::move(url), priority) {}

    Ref<BitmapData> bitmapData() const { return dataAs<BitmapData>(); }
    bool accepts(const LoadPayload& payload) const override;

private:
    LoadPayload decode(Bytes bytes) override;
};

/// An animation library: data only, so loading one runs no code.
class NorvLoadLibrary : public NorvLoadItem {
public:
    /// Whether the library's symbols join those that `getClassDefinition` finds by name alone.
    enum class Domain { Application, Own };

    explicit NorvLoadLibrary(std::string url, int priority = 0, Domain domain = Domain::Application)
        : NorvLoadItem(std::move(url), priority), _domain(domain) {}

    /// The library; null until the item has completed.
    Ref<ClipLibrary> getDomain() const { return dataAs<ClipLibrary>(); }
    bool accepts(const LoadPayload& payload) const override;

private:
    LoadPayload decode(Bytes bytes) override;

    Domain _domain;
};

} // namespace tavrenn
