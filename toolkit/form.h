// A form: a top-level window with its window data (caption, border, scale, state,
// task-bar presence, icon, background, start position), its picture boxes, labels and
// timers, and the events Load, Resize, Activate, Deactivate, Unload and Terminate.
//
// Showing a form that is not loaded loads it first. Activate comes when the form
// becomes the program's active form; Deactivate only when another form of the same
// program becomes active, never on a switch to another program. Win32 adapter layer.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "toolkit/container.h"

namespace toolkit {

class Timer;

enum class BorderStyle { None, FixedSingle };

struct FormSettings {
    std::wstring caption;
    BorderStyle border = BorderStyle::FixedSingle;
    ScaleMode scale = ScaleMode::Twips;
    bool maximised = false;
    bool show_in_taskbar = true;
    bool centred = false;
    Colour background = kSystemWindowColour;
    int icon_resource = 0;
    float left = 0, top = 0, width = 0, height = 0;  // outer place and size, twips
    // When given, the client area's size in twips: the outer size then follows from the border.
    float client_width = 0, client_height = 0;
};

class Form : public Container {
public:
    explicit Form(const FormSettings& settings);

    HWND hWnd() const override { return window_; }
    bool Loaded() const { return window_ != nullptr; }

    void Load();    // creates the window and its controls hidden, then raises Load
    void Show();    // loads first when needed
    void Unload();  // raises Unload; unless cancelled, destroys the window

    // The outer place and size, in twips like the screen.
    void Move(float left, float top, float width, float height);
    void SetWidth(float width);
    void SetHeight(float height);

    virtual void Form_Load() {}
    virtual void Form_Resize() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_Unload(int& cancel) { (void)cancel; }
    virtual void Form_Terminate() {}

protected:
    ~Form() = default;

private:
    friend class Timer;
    friend void SetTaskVisible(bool);

    void ApplyTaskVisibility();
    void RaiseActivate();
    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
    void PaintWindow();
    template <typename T>
    friend LRESULT CALLBACK WindowTrampoline(HWND, UINT, WPARAM, LPARAM);

    FormSettings settings_;
    HWND window_ = nullptr;
    std::vector<Timer*> timers_;
    bool showing_ = false;           // inside Show: Activate waits for the first Resize
    bool activate_pending_ = false;
    bool resized_while_showing_ = false;
    bool unloading_ = false;         // inside Unload's destruction: no Deactivate after Unload
};

}  // namespace toolkit
