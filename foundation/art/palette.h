#pragma once
// The game's colours: one warm palette for the art the ArtLibrary draws and for the colours the game uses
// directly (the dark full-screen mask behind a panel is just kMask over a white sprite, "ui/pixel").
#include "engine/core/math.h"

namespace palette {

using engine::Color;

// The table: green felt.
constexpr Color kFelt = Color::Hex(0x2A8A4A);
constexpr Color kFeltLight = Color::Hex(0x3AA35C);
constexpr Color kFeltDark = Color::Hex(0x0E4A26);

// Card faces: cream paper with a warm edge.
constexpr Color kCream = Color::Hex(0xFFFBF0);
constexpr Color kCreamShade = Color::Hex(0xF3E6C8);
constexpr Color kCardEdge = Color::Hex(0xC9B58C);

// Suit inks.
constexpr Color kRed = Color::Hex(0xD62839);
constexpr Color kRedDark = Color::Hex(0x9E1426);
constexpr Color kInk = Color::Hex(0x1E2230);
constexpr Color kInkSoft = Color::Hex(0x3A4152);

// Gold accents.
constexpr Color kGold = Color::Hex(0xF6C443);
constexpr Color kGoldLight = Color::Hex(0xFFE9A0);
constexpr Color kGoldDark = Color::Hex(0xC48A1E);
constexpr Color kGoldDeep = Color::Hex(0x8C5A10);

// Card back.
constexpr Color kBackRed = Color::Hex(0xC42834);
constexpr Color kBackRedDark = Color::Hex(0x7C1220);

// Button families: face top, face bottom, rim.
constexpr Color kGreenTop = Color::Hex(0x8BE055), kGreenBottom = Color::Hex(0x3EA52E),
                kGreenRim = Color::Hex(0x23701C);
constexpr Color kBlueTop = Color::Hex(0x6FC2FF), kBlueBottom = Color::Hex(0x2A78D8),
                kBlueRim = Color::Hex(0x1A4C94);
constexpr Color kOrangeTop = Color::Hex(0xFFC35A), kOrangeBottom = Color::Hex(0xF27A1E),
                kOrangeRim = Color::Hex(0xA64A0C);
constexpr Color kRedTop = Color::Hex(0xFF7A6E), kRedBottom = Color::Hex(0xD8302E),
                kRedRim = Color::Hex(0x8E1418);
constexpr Color kGreyTop = Color::Hex(0xD5D8DE), kGreyBottom = Color::Hex(0x9096A2),
                kGreyRim = Color::Hex(0x5C6270);
constexpr Color kPurpleTop = Color::Hex(0xC58BFF), kPurpleBottom = Color::Hex(0x7B3FD0),
                kPurpleRim = Color::Hex(0x4A2089);

// Panels.
constexpr Color kPanel = Color::Hex(0xFFF4DC);
constexpr Color kPanelShade = Color::Hex(0xF4DFB4);
constexpr Color kPanelRim = Color::Hex(0x9A5E2C);
constexpr Color kPanelRimDark = Color::Hex(0x6A3A16);

// Blockers.
constexpr Color kLeafGreen = Color::Hex(0x4CAF3A), kLeafGreenDark = Color::Hex(0x2A7424);
constexpr Color kLeafRed = Color::Hex(0xE0542E), kLeafRedDark = Color::Hex(0x9A2A16);
constexpr Color kMossGreen = Color::Hex(0x6DB33F), kMossGreenDark = Color::Hex(0x3C7A22);
constexpr Color kMossRed = Color::Hex(0xD8485A), kMossRedDark = Color::Hex(0x8E1E34);
constexpr Color kLetterBlue = Color::Hex(0x3C8DE0), kLetterBlueDark = Color::Hex(0x1D5AA6);

// Soft shadows and the mask behind a panel.
constexpr Color kShadow = Color(0.05f, 0.03f, 0.0f, 0.35f);
constexpr Color kMask = Color(0.0f, 0.0f, 0.0f, 0.6f);
constexpr Color kMissing = Color::Hex(0xFF00FF);

}  // namespace palette
