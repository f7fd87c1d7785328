#pragma once

#include <QWindow>

#include <cstdint>
#include <initializer_list>

// Sends a request on a window's xdg_toplevel, with its whole-number arguments, as the protocol's
// generated stub would send it; false where the window has none. The request goes out in Qt's
// next batch, with the window's next commit.
bool SendToplevelRequest(QWindow* window, std::uint32_t opcode,
                         std::initializer_list<std::int32_t> arguments = {});
