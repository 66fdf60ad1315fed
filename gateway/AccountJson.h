#pragma once

#include "gateway/Account.h"

/// The form in which an account is saved.
namespace tavrenn::gateway {

std::string accountToJson(const Account& account);

/// Nothing when the text is not a whole account.
std::optional<Account> accountFromJson(const std::string& text);

} // namespace tavrenn::gateway
