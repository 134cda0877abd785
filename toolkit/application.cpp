/*
 * Keeps program-wide window state: the forms currently loaded, a separate list of every form ever
 * loaded, the active form and the task-list flag. Forms register on load and unload;
 * RunMessageLoop pumps messages until the loaded list empties, checking after each dispatch, then
 * raises Form_Terminate on every form ever loaded. ApplicationWindow creates one hidden tool
 * window on its first call.
 */
#include "toolkit/application.h"

#include <algorithm>
#include <vector>

#include "toolkit/form.h"

namespace toolkit {

namespace {

// Function-local statics exist before any form registers, whatever the order of static
// initialisation.
std::vector<Form*>& LoadedForms() {
    static std::vector<Form*> forms;
    return forms;
}

// Every form that has been loaded: their objects end with the program, which raises
// their Terminate events.
std::vector<Form*>& FormObjects() {
    static std::vector<Form*> forms;
    return forms;
}

// RegisterUnloaded clears this when its form unloads.
Form* active_form = nullptr;
bool task_visible = true;

}  // namespace

HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

HWND ApplicationWindow() {
    // Created on the first call and reused after that: a zero-sized popup with the default window
    // procedure, kept off the task bar by WS_EX_TOOLWINDOW.
    static HWND window = [] {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = Instance();
        wc.lpszClassName = L"SaranthApplication";
        RegisterClassW(&wc);
        return CreateWindowExW(WS_EX_TOOLWINDOW, wc.lpszClassName, kApplicationTitle, WS_POPUP, 0, 0, 0, 0,
                               nullptr, nullptr, Instance(), nullptr);
    }();
    return window;
}

void SetTaskVisible(bool visible) {
    task_visible = visible;
    // Applied at once to each loaded form; forms loaded later are not touched here.
    for (Form* form : LoadedForms()) form->ApplyTaskVisibility();
}

bool TaskVisible() { return task_visible; }

void RegisterLoaded(Form& form) {
    // A form loaded again before it unloads is listed twice here, but FormObjects holds it once,
    // so its Terminate runs once.
    LoadedForms().push_back(&form);
    auto& objects = FormObjects();
    if (std::find(objects.begin(), objects.end(), &form) == objects.end()) objects.push_back(&form);
}

void RegisterUnloaded(Form& form) {
    auto& forms = LoadedForms();
    // Removes every entry for the form, duplicates included.
    forms.erase(std::remove(forms.begin(), forms.end(), &form), forms.end());
    if (active_form == &form) active_form = nullptr;
}

Form* LoadedFormOf(HWND window) {
    for (Form* form : LoadedForms()) {
        if (form->hWnd() == window) return form;
    }
    return nullptr;
}

Form* ActiveForm() { return active_form; }
void SetActiveForm(Form* form) { active_form = form; }

void RunMessageLoop() {
    if (LoadedForms().empty()) return;
    // A form unloads inside the dispatch of some message: the loop looks again after each.
    MSG msg;
    // GetMessageW returns 0 on WM_QUIT and -1 on error, and either ends the loop.
    while (!LoadedForms().empty() && GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    // Forms already unloaded are included, in the order of their first load.
    for (Form* form : FormObjects()) form->Form_Terminate();
}

// Ends the process at once, without the Terminate events.
void EndProcess(UINT exit_code) { ExitProcess(exit_code); }

}  // namespace toolkit
