// Facts about the device the game runs on, and the browser. A desktop has no platform splash screen, so
// that question is answered by a stand-in.
#pragma once

#include <string>
#include <string_view>

namespace zorbalo::platform {

// The two-letter lower-case language of the locale environment: the first set one of LC_ALL, LC_MESSAGES,
// LANG and LANGUAGE decides ("es_ES.UTF-8" gives "es"). "C", "POSIX", nothing set or a name without a
// two-letter language gives "en".
std::string SystemLanguageCode();

// The language part of one locale name as above; also takes a LANGUAGE list ("pt_BR:pt") by its first entry.
std::string LanguageCodeFromLocaleName(std::string_view name);

// Stand-in: phones may still show the platform's own splash over the first frames; a desktop never does.
bool PlatformSplashShowing();

// Hands the address to the system's browser. False (and logged) when it cannot be started; that the page
// really opened is up to the browser.
bool OpenURL(const std::string& url);

// SDL's name for the operating system, "Linux" here.
std::string PlatformName();

// The device facts a phone reports, in their desktop forms: the device's name is the host name ("" when the
// system gives none); its type is "Desktop"; its model is the machine's product name where the firmware
// tells it (DMI), else the operating system's name.
std::string DeviceName();
std::string DeviceTypeName();
std::string DeviceModel();
// The model from the firmware's product-name text (its first line, trimmed); the operating system's name when
// that text is empty or says nothing (the placeholders some firmware ships).
std::string DeviceModelFrom(std::string_view firmwareProductName);

// The application's product name, as the platform reports it to the game.
std::string ApplicationProductName();

} // namespace zorbalo::platform
