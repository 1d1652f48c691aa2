#pragma once
// A dialog of a graph window whose caption carries the document's name (the inventory dialog,
// the initial-value dialogs). After the document was saved or read the window tells each of its
// dialogs that follows the name.
class DocumentNameFollower {
public:
    virtual void DocumentNameChanged() = 0;

protected:
    ~DocumentNameFollower() = default;
};
