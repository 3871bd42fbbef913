/*
 * Holds one set of raw pointers that Install overwrites whole and the accessors dereference
 * through Require. It owns none of them, so whoever installs them must keep each object alive
 * until the set is replaced.
 */
#include "Engine/Services/Services.h"

#include <stdexcept>
#include <string>

namespace Engine {
namespace {

Services::Entries installed;

// Names the empty entry in the exception, as in "no ad service is installed".
template <class T>
T& Require(T* entry, const char* what) {
    if (!entry) throw std::logic_error(std::string("no ") + what + " is installed");
    return *entry;
}

}  // namespace

void Services::Install(const Entries& entries) { installed = entries; }
const Services::Entries& Services::Installed() { return installed; }

AdService& Services::ads() { return Require(installed.ads, "ad service"); }
AnalyticsService& Services::analytics() { return Require(installed.analytics, "analytics service"); }
ReviewService& Services::review() { return Require(installed.review, "review service"); }
Links& Services::links() { return Require(installed.links, "link opener"); }
Http& Services::http() { return Require(installed.http, "web client"); }
const Settings& Services::settings() { return Require(installed.settings, "settings"); }
const Files& Services::files() { return Require(installed.files, "data folder"); }

}  // namespace Engine
