#pragma once
// Accelerator tables: key combinations that raise commands.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Messages.h"
#include "platform/Win32Defs.h"

struct ACCEL {
    BYTE fVirt = FVIRTKEY; // FVIRTKEY, FSHIFT, FCONTROL, FALT
    WORD key = 0;          // virtual-key code, or the character when FVIRTKEY is not set
    WORD cmd = 0;
};

class TAccelTable {
public:
    TAccelTable() = default;
    explicit TAccelTable(std::vector<ACCEL> entries) : entries_(std::move(entries)) {}
    // The accelerator resource of that name; empty when there is none.
    static TAccelTable Load(std::string_view name);
    // The command of a key message, 0 when no entry matches.
    WORD Match(const MSG& msg) const;
    bool IsEmpty() const { return entries_.empty(); }
    const std::vector<ACCEL>& Entries() const { return entries_; }

private:
    std::vector<ACCEL> entries_;
};
