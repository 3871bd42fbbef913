#pragma once

#include <string>
#include <string_view>

namespace Wopple::FeedBack {

/// The feedback mail, opened in the user's mail program: the message, room to write, then the device's details.
class EmailHandler {
public:
    static constexpr const char* kSubject = "FeedBack - Fenwo Games";
    static constexpr int kBlankLines = 11;

    static void SendEmail(const std::string& userMessage);
    /// The whole "mailto:" link that SendEmail opens.
    static std::string MailLink(const std::string& userMessage);
    /// Form encoding of the UTF-8 bytes with every space as "%20": a "+" of the text stays "%2B".
    static std::string Escape(std::string_view text);
};

/// The device-information block of the feedback mail.
class SystemInformation {
public:
    static std::string GetSystemInfo();
};

}  // namespace Wopple::FeedBack
