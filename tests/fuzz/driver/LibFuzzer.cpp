// libFuzzer's entry points. Flipping bytes seldom leaves JSON readable, so an input that is JSON is
// mostly mutated as a tree of values.

#include "fuzz/Fuzz.h"
#include "fuzz/driver/Setup.h"
#include "platform/core/Files.h"
#include "platform/value/Convert.h"
#include "platform/value/Json.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>

// Turns an input that parses as non-empty JSON into a tree, lets a Mutator change it and writes it
// back as text; whatever else arrives goes to libFuzzer's own byte mutation, declared here. A
// Mutator lists the nodes of the tree, picks a victim and a donor from that list and builds the
// replacement from both. Its choices follow from the seed it is given. A broken promise in the
// target shows as an abort, not as a return value.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace tavrenn::test::fuzz {
namespace {

// The array deduces its type from the elements, so each must be written as a double: a plain 40
// would not compile. 2147483647 and -2147483648 are the limits of a 32-bit int, and 1e308 doubled
// overflows to infinity.
constexpr std::array EDGES{0.0,  1.0,   -1.0,         2.0,          0.5,           39.0,
                           40.0, 255.0, 65536.0,      1e6,          1700000000.0,  -1e9,
                           1e18, 1e308, 2147483647.0, 2147483600.0, -2147483648.0, -2147483647.0};

class Mutator {
public:
    explicit Mutator(unsigned seed) : _random(seed) {}

    // The limit must not be zero, as the remainder would be undefined. Callers therefore pass
    // sizes known to be positive, or add one.
    std::size_t below(std::size_t limit) { return _random() % limit; }

    /// Changes up to sixteen values, usually few, or else a share of all the numbers.
    Value mutate(Value tree) {
        if (below(3) == 0) {
            scatterEdges(tree);
            return tree;
        }
        // below(5) gives a shift of 0 to 4, so the inner limit is 1, 2, 4, 8 or 16 and the count
        // runs from 1 to 16. Small counts can come from each shift, large ones just from the last.
        for (std::size_t left = 1 + below(std::size_t{1} << below(5)); left > 0; --left) {
            mutateOnce(tree);
        }
        return tree;
    }

private:
    /// A value of the tree, and the name of the member that it is or is listed in.
    struct Node {
        std::string_view name;
        const Value* value;
    };

    static void collect(const Node& node, std::vector<Node>& nodes) {
        // A node goes in before its children, so the list holds at least the root. The nodes point
        // into the tree and go stale once a value that contains them is replaced.
        nodes.push_back(node);
        for (const Value& item : node.value->items()) {
            collect({node.name, &item}, nodes);
        }
        for (const Value::Member& member : node.value->members()) {
            collect({member.key, &member.value}, nodes);
        }
    }

    /// The tree is ours to change; `Value` only has no way to reach an item for writing.
    static void replace(const Node& node, Value value) {
        const_cast<Value&>(*node.value) = std::move(value);
    }

    /// A slow target tries few inputs, so each must try many fields.
    void scatterEdges(Value& tree) {
        // One in 4, 8, 16 or 32 numbers changes, and half that share of texts. Numbers and texts
        // have no children, so replacing one leaves the other collected nodes valid.
        const std::size_t oneIn = std::size_t{4} << below(4);
        std::vector<Node> nodes;
        collect({"", &tree}, nodes);
        for (const Node& node : nodes) {
            if (node.value->isNumber() && below(oneIn) == 0) {
                replace(node, edge());
            } else if (node.value->isText() && below(2 * oneIn) == 0) {
                replace(node, reworded(node.value->toText()));
            }
        }
    }

    void mutateOnce(Value& tree) {
        std::vector<Node> nodes;
        collect({"", &tree}, nodes);
        // Copied out, because erase_if below shifts the elements of the list.
        const Node victim = nodes[below(nodes.size())];
        if (below(2) == 0) {
            // A namesake's value is likely to make sense in the victim's place.
            std::erase_if(nodes, [&](const Node& node) { return node.name != victim.name; });
        }
        // The victim shares its own name, so the list is never empty here. It may also be its own
        // donor.
        const Value& donor = *nodes[below(nodes.size())].value;
        replace(victim, variantOf(*victim.value, donor));
    }

    Value variantOf(const Value& value, const Value& donor) {
        switch (below(8)) {
        case 0:
            return donor;
        case 1: {
            const Value strangers[]{nullptr,       true,           "", "Infinity", edge(),
                                    Value::list(), Value::object()};
            return strangers[below(std::size(strangers))];
        }
        default:
            break;
        }
        // Past this point an empty list, an empty object, null or a boolean is treated like a
        // number and comes out as one.
        if (value.size() > 0) {
            return value.isList() ? reshuffled(value.items(), donor) : regrafted(value, donor);
        }
        return value.isText() ? Value(reworded(value.toText())) : Value(near(value.toNumber()));
    }

    double edge() { return EDGES[below(EDGES.size())]; }

    double near(double number) {
        // The offset runs from -8 to 8, so 40 becomes something from 32 to 48. The cast comes
        // before the subtraction, which would wrap around in unsigned arithmetic.
        return below(2) == 0 ? edge() : number + static_cast<double>(below(17)) - 8;
    }

    Value reshuffled(Value::List items, const Value& donor) {
        const auto place = items.begin() + static_cast<std::ptrdiff_t>(below(items.size()));
        if (below(3) == 0) {
            items.erase(place);
        } else {
            // Needs a non-empty list, which variantOf has checked. The new item lands before an
            // existing one, so it never becomes the last.
            items.insert(place, Value(below(3) == 0 ? donor : items[below(items.size())]));
        }
        return items;
    }

    Value regrafted(Value object, const Value& donor) {
        if (donor.members().empty()) {
            // A donor without members, such as a number or a list, has nothing to graft, so a
            // member is dropped instead. Its key is copied first, so remove does not work from a
            // name inside the member it drops.
            object.remove(std::string(object.members()[below(object.size())].key));
        } else {
            const Value::Member& graft = donor.members()[below(donor.size())];
            object.set(graft.key, graft.value);
        }
        return object;
    }

    /// Texts hold JSON of their own, or fields such as "910101:3" and "Wall_12_8_15".
    std::string reworded(std::string text) {
        constexpr char DIGITS[] = "0123456789";
        constexpr std::size_t ROOM_TO_GROW = 16;
        if (const auto inner = parseJson(text); inner && inner->size() > 0) {
            return toJson(mutate(*inner));
        }
        const std::size_t digit = text.find_first_of(DIGITS, below(text.size() + 1));
        if (digit != std::string::npos && below(4) > 0) {
            // In "Wall_12_8_15" a search from index 6 finds the 2, start becomes 5 and length 2,
            // so the whole 12 is replaced. A run at the very beginning gives npos + 1, which wraps
            // to 0; one at the very end gives a huge length, which substr and replace cut to what
            // is there.
            const std::size_t start = text.find_last_not_of(DIGITS, digit) + 1;
            const std::size_t length = text.find_first_not_of(DIGITS, digit) - start;
            return text.replace(start, length, toText(near(toNumber(text.substr(start, length)))));
        }
        const std::size_t size = text.size();
        // Byte mutation may lengthen the text by up to 16 bytes, which also gives an empty text
        // room. The second resize cuts it to the size that was returned.
        text.resize(size + ROOM_TO_GROW);
        text.resize(
            LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
        return text;
    }

    std::minstd_rand _random;
};

std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace

/// Writes the seeds into the folder that TAVRENN_FUZZ_CORPUS names.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    setUp();
    if (const char* corpus = std::getenv("TAVRENN_FUZZ_CORPUS")) {
        int number = 0;
        for (const std::string& seed : seeds()) {
            // The names start at seed-1 and repeat on the next start, so seeds do not pile up.
            check(writeFileAtomically(fmt::format("{}/seed-{}", corpus, ++number), seed),
                  "the corpus can be written");
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    run(textOf(data, size));
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned seed) {
    Mutator mutator(seed);
    const std::optional<Value> tree = parseJson(textOf(data, size));
    // One tree in sixteen still gets byte mutation, which keeps broken JSON among the inputs.
    if (tree && tree->size() > 0 && mutator.below(16) > 0) {
        // Nothing has been written to data yet, so a result that is too long is dropped and the
        // untouched input goes to byte mutation.
        if (const std::string json = toJson(mutator.mutate(*tree)); json.size() <= maxSize) {
            std::ranges::copy(json, data);
            return json.size();
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

} // namespace tavrenn::test::fuzz
