// The addresses that the menu opens or shares: the maker's pages, the store's and the privacy policy. Each is made
// from a host in the game's settings. One whose host is not set, or that is not an http or https address, is never
// opened; the player is told so in a toast.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/menu/menu_shell.h"

namespace kestrune {

namespace links {
inline constexpr std::string_view kThisGame = "com.pelbrook.kestrune";
inline constexpr std::string_view kOtherGame = "com.pelbrook.ravelstep3d";
inline constexpr std::string_view kNotSet = "This link is not available.";

// Empty when `host` is.
std::string On(const std::string& host, std::string_view path);
// The store's page of a game.
std::string StorePage(std::string_view package, std::string_view query = {});

std::string CompanySite();
std::string OtherGamePage();
std::string BrandPage();
std::string PrivacyPolicy();
}  // namespace links

// False, with a toast, when it is not opened.
bool OpenLink(MenuShell& shell, std::string_view url);

// The terms page's link to the maker's policy. False, with no toast, when there is no such page to open; the caller
// shows the game's own notice.
bool OpenPrivacyPolicy(MenuShell& shell);
// Offers a link to the game to share.
void ShareGame(MenuShell& shell);

}  // namespace kestrune
