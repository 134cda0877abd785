// The application: its title, its hidden owner window, the forms it has loaded, the
// message loop that keeps the process alive while one of them is loaded, and the
// immediate end of the process. Win32 adapter layer.
#pragma once

#include <windows.h>

namespace toolkit {

class Form;

// The product name fixed at build time; message boxes without a title of their own show it.
inline constexpr const wchar_t* kApplicationTitle = L"Saranth";

HINSTANCE Instance();

// The hidden top-level window that owns the forms that stay out of the task bar.
HWND ApplicationWindow();

// Whether the program shows in the task list (Alt+Tab): applied to every loaded form.
void SetTaskVisible(bool visible);
bool TaskVisible();

void RegisterLoaded(Form& form);
void RegisterUnloaded(Form& form);
Form* LoadedFormOf(HWND window);

// The form that last became the program's active form (for Activate and Deactivate).
Form* ActiveForm();
void SetActiveForm(Form* form);

// Dispatches messages until no form is loaded, then raises Terminate of every form
// that was loaded; returns at once when none is.
void RunMessageLoop();

[[noreturn]] void EndProcess(UINT exit_code = 0);

}  // namespace toolkit
