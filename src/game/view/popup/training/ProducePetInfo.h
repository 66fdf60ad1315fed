#pragma once

#include "platform/display/Sprite.h"

#include <string>

namespace tavrenn {

struct Pet;

/// The training window's page on one kind of troop: its picture, three bars and six facts.
class ProducePetInfo : public Sprite {
public:
    explicit ProducePetInfo(const Pet& kind) : _kind(kind) {}

protected:
    void init() override;

private:
    void addPicture();
    void addBars();
    void addBar(int index, std::string_view icon, std::string caption, int value, int maximum);
    void addFacts();

    const Pet& _kind;
};

} // namespace tavrenn
