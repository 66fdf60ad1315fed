/*
 * Packs typed arguments into the lists that the payment extension takes by method name; outcomes
 * arrive separately as statuses.
 */
#include "services/extensions/NorvPayNativeExtension.h"

namespace tavrenn {

void NorvPayNativeExtension::beginPay(std::string_view userId, int vamount,
                                      std::string_view description, std::string_view gross,
                                      std::string_view currency, std::string_view productId) {
    call("beginPay", {userId, vamount, description, gross, currency, productId});
}

std::string NorvPayNativeExtension::initMM(std::string_view appId, std::string_view appKey,
                                           const Value& parameters) {
    if (!hasContext()) {
        return "call initMM fail. ctx is null.";
    }
    // Two parallel lists: a name and its value share a position. {a: "x", b: "", c: 3} gives ["a"]
    // and ["x"].
    Value names = Value::list();
    Value values = Value::list();
    for (const auto& [name, value] : parameters.members()) {
        if (value.isText() && value.toBool()) {
            names.push(name);
            values.push(value);
        }
    }
    call("initMM", {appId, appKey, names, values});
    // Says only that the call was made; its result is not looked at.
    return "call initMM finish";
}

} // namespace tavrenn
