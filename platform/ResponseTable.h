#pragma once
// Per-class command tables: command ids map to handlers and enablers. A class looks its id up
// in its own table and, when the id is not there, asks its base class (see TWindow::Find).
#include <initializer_list>
#include <vector>

#include "platform/Win32Defs.h"

// Asked before a menu item is shown (or a command is about to run): the enabler of the command
// enables or greys it and sets its check mark.
class TCommandEnabler {
public:
    enum { Unchecked = 0, Checked = 1, Indeterminate = 2 };
    explicit TCommandEnabler(UINT id) : id_(id) {}
    UINT GetId() const { return id_; }
    void Enable(bool on = true) {
        enabled_ = on;
        enableSet_ = true;
    }
    void SetCheck(int state) {
        check_ = state;
        checkSet_ = true;
    }
    bool IsEnabled() const { return enabled_; }
    int GetCheck() const { return check_; }
    // Whether an enabler answered: enabled state, check mark.
    bool WasHandled() const { return enableSet_ || checkSet_; }
    bool EnableWasSet() const { return enableSet_; }
    bool CheckWasSet() const { return checkSet_; }

private:
    UINT id_;
    bool enabled_ = true;
    int check_ = Unchecked;
    bool enableSet_ = false;
    bool checkSet_ = false;
};

// What a table lookup is asked: run the command, run its enabler, or only tell whether a
// handler exists.
struct TEventInfo {
    enum Kind { Command, Enable, HasHandler };
    Kind kind = Command;
    UINT id = 0;
    TCommandEnabler* enabler = nullptr;
};

template <class T>
class TResponseTable {
public:
    using Handler = void (T::*)();
    using IdHandler = void (T::*)(UINT);
    using Enabler = void (T::*)(TCommandEnabler&);

    struct Entry {
        UINT first = 0;
        UINT last = 0;
        Handler handler = nullptr;
        IdHandler idHandler = nullptr;
        Enabler enabler = nullptr;
    };

    static Entry Command(UINT id, Handler h, Enabler e = nullptr) {
        return {id, id, h, nullptr, e};
    }
    static Entry CommandRange(UINT first, UINT last, IdHandler h, Enabler e = nullptr) {
        return {first, last, nullptr, h, e};
    }
    static Entry EnablerOnly(UINT id, Enabler e) { return {id, id, nullptr, nullptr, e}; }

    TResponseTable(std::initializer_list<Entry> entries) : entries_(entries) {}

    // Runs the handler or enabler bound to ev.id; false when this table has none for it.
    bool Find(T& obj, TEventInfo& ev) const {
        for (const Entry& e : entries_) {
            if (ev.id < e.first || ev.id > e.last)
                continue;
            if (ev.kind == TEventInfo::Enable) {
                if (!e.enabler)
                    continue;
                (obj.*e.enabler)(*ev.enabler);
                return true;
            }
            if (ev.kind == TEventInfo::HasHandler) {
                if (e.handler || e.idHandler)
                    return true;
                continue;
            }
            if (e.handler) {
                (obj.*e.handler)();
                return true;
            }
            if (e.idHandler) {
                (obj.*e.idHandler)(ev.id);
                return true;
            }
        }
        return false;
    }

private:
    std::vector<Entry> entries_;
};
