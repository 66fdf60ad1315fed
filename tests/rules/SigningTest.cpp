/*
 * Fixes the exact text that is hashed to sign a request, from the digest up to a whole request.
 * Any change in order or selection changes the signature.
 */
#include "rules/Signing.h"

#include "platform/value/Json.h"

#include <gtest/gtest.h>

namespace tavrenn::rules {
namespace {

TEST(Signing, DigestsAreLowercaseMd5) {
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    // The two parts are joined without a separator, so this is the MD5 of "abc".
    EXPECT_EQ(logToken("a", "bc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Signing, OnlyTheNumbersAndTextsInsideAValueCount) {
    // Property names, booleans and nulls add nothing, and members count in written order, not
    // sorted. A text counts only inside a list or object, so a bare one gives an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"itemtype": "Output", "dataid": 12})", "Output12"},
        {R"({"building": [{"dataid": 5, "level": 1}], "wall": []})", "51"},
        {R"([true, null, 1.5, -3, "x"])", "1.5-3x"},
        {R"("a bare text")", ""},
    };
    for (const auto& [json, expected] : cases) {
        EXPECT_EQ(getSignString(*parseJson(json)), expected) << json;
    }
}

TEST(Signing, ARequestIsSignedAsIdsThenNamesThenFirstParametersThenMetadata) {
    const Value request = *parseJson(R"({
        "uid": "u", "sns_id": "mobile", "openkey": "unsigned", "gameuid": "", "authcode": 0,
        "time": "99", "metadata": {"UpdateQuest": [], "playerpets": "7:2"}, "authkey": "unsigned",
        "data": [{"commandName": "A", "params": [{"name": "你好"}, {"second": "unsigned"}]},
                 {"commandName": "B", "params": []}]})");
    // The order is fixed by the signer, not by the JSON: metadata is written before data but
    // signed last. The empty gameuid adds nothing while authcode 0 adds "0", and neither openkey
    // nor authkey takes part.
    EXPECT_EQ(signRequest("key", request), md5Hex("keyumobile099AB你好7:2"));
}

} // namespace
} // namespace tavrenn::rules
