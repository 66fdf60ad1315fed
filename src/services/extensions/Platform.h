#pragma once

#include "services/extensions/ExtensionWrapper.h"

/// What the game asks of the store that it was installed from.
namespace tavrenn::Platform {

/// Starts the payment service.
void initPlatform();

/// Asks for a shortcut on the home screen.
void creatShotIcon();

/// Starts a payment for a pack of gems. Payments are answered in order, never inside this call;
/// the callback is kept until it has been given a final result.
void buy(double grossPrice, int gems, PurchaseCallback callback);

} // namespace tavrenn::Platform
