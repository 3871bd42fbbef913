/*
 * Builds a percent-encoded "mailto:" link holding the user's message and a block of device
 * details, and hands it to the platform to open. The body is put together as plain text first and
 * escaped once as a whole, so its line breaks and symbols cannot end the link's query early.
 */
#include "KidsAppPlugin/Modules/FeedBack/EmailHandler.h"

#include <fmt/format.h>

#include "Engine/Core/Version.h"
#include "Engine/Platform/DeviceInfo.h"
#include "Engine/Platform/Settings.h"
#include "KidsAppPlugin/PlatformServices.h"

namespace Wopple::FeedBack {
namespace {

constexpr const char* kLineBreak = "\r\n";

// Explicit ASCII ranges keep the result independent of the locale. "~" is not among them, so the
// rulers of the support block travel as "%7E".
bool Unreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '*';
}

}  // namespace

std::string EmailHandler::Escape(std::string_view text) {
    std::string out;
    // Works on bytes, not characters: "é" in UTF-8 becomes "%C3%A9". The unsigned type keeps bytes
    // above 127 from turning negative in the hex format.
    for (unsigned char c : text) {
        if (Unreserved(c))
            out += char(c);
        else if (c == ' ')
            out += "%20";  // form encoding's "+", then "+" to "%20"
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

std::string EmailHandler::MailLink(const std::string& userMessage) {
    std::string body = userMessage;
    for (int i = 0; i < kBlankLines; ++i) body += kLineBreak;
    body += SystemInformation::GetSystemInfo();
    const Engine::Settings* settings = KidsAppPlugin::PlatformServices::Settings();
    // Without settings the address is empty and the link starts "mailto:?subject=".
    const std::string address = settings ? settings->supportAddress : std::string();
    // The subject is escaped too: a link with bare spaces is not handed on.
    return "mailto:" + address + "?subject=" + Escape(kSubject) + "&body=" + Escape(body);
}

void EmailHandler::SendEmail(const std::string& userMessage) {
    KidsAppPlugin::PlatformServices::OpenLink(MailLink(userMessage));
}

std::string SystemInformation::GetSystemInfo() {
    namespace Device = Engine::DeviceInfo;
    return fmt::format(
        "~~~~~ SUPPORT INFORMATION ~~~~~\r\nApplication: {}\r\nApp Version: {}\r\nDevice Model: {}\r\nArchitecture: "
        "{}\r\nOS: {}\r\nMemory: {}\r\n~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\r\n\r\n",
        Device::ProductName(), Engine::Version(), Device::DeviceModel(), Device::ProcessorType(),
        Device::OperatingSystem(), Device::MemorySize());
}

}  // namespace Wopple::FeedBack
