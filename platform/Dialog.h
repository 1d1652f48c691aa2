#pragma once
// Dialogs from templates (controls at positions in dialog units) or built by code. Modal runs
// return the id that ended them (1 OK, 2 Cancel, 6 yes, 7 no, ...). Enter chooses the default
// push button (1 when there is none) and Escape chooses 2, whether or not such a button is
// visible or present.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Controls.h"
#include "platform/Window.h"
#include "resources/Resources.h"

class TDialog : public TWindow {
public:
    TDialog(TWindow* parent, std::string_view templateName);
    ~TDialog() override;

    // Creates the dialog modeless (shown when the template says WS_VISIBLE or by ShowWindow).
    bool Create() override;
    // Runs the dialog modally and returns the id that ended it; -1 when it cannot be created.
    int Execute();
    bool IsModal() const { return modal_; }

    void SetupWindow() override;
    // Ends a modal run with retVal; a modeless dialog's platform window goes away.
    void Destroy(int retVal = 0) override;
    // Closes the dialog with the result (modal) or destroys it (modeless).
    void EndDialog(int result) { Destroy(result); }
    // OK: CanClose, then Destroy(IDOK). Cancel: Destroy(IDCANCEL).
    virtual void CmOk();
    virtual void CmCancel();

    void EvCommand(UINT id, HWND control, UINT notifyCode) override;
    void EvClose() override;
    // Focus given to the dialog itself goes on to the control that had it last.
    void EvSetFocus(HWND lostFocus) override;
    bool PreProcessMsg(MSG& msg) override;

    const std::string& TemplateName() const { return templateName_; }
    TWindow* GetDlgItem(int id) const { return ChildWithId(id); }
    void SetDlgItemText(int id, std::string_view text);
    std::string GetDlgItemText(int id) const;
    // The id Enter chooses: the default push button's, else 1.
    int GetDefaultId() const;
    // Dialog units to pixels with the dialog font's average character size.
    TPoint DialogUnitsToPixels(int x, int y) const;

protected:
    // A dialog built by code, with a client area of the given pixel size.
    TDialog(TWindow* parent, std::string_view caption, int clientWidth, int clientHeight);

private:
    void BindTemplateControls();
    // Stacks the controls as the template lists them (frames and group boxes at the bottom)
    // and makes Tab follow the same order.
    void ArrangeControls();
    // Unless SetupWindow placed the focus itself, the first tab-stop control takes it.
    void FocusFirstControl();
    TWindow* FirstTabStop() const;
    // True while the focus is in the dialog or the dialog is the active window.
    bool HoldsFocus() const;
    std::string templateName_;
    // The controls in the template's order (a code-built dialog: its children).
    std::vector<TWindow*> controlOrder_;
    HWND lastFocus_ = nullptr;
    const DialogTemplate* template_ = nullptr;
    std::vector<std::unique_ptr<TControl>> ownControls_;
    TSize baseUnits_{6, 13};
    bool modal_ = false;
    bool ended_ = false;
    int result_ = 0;
    void* loop_ = nullptr;
};

// The platform's standard message box: text, caption and buttons by MB_ type.
int MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT type = MB_OK);
