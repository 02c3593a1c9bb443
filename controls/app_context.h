#pragma once

#include <functional>
#include <type_traits>

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;

namespace controls {

class FormBase;
class MessageSink;
class RandomSource;

[[noreturn]] void failMissingWindow(const char* name);

// One window seen two ways: as its own class, for the hand-overs (a renamed control or the
// wrong window is a compile error), and as the frame every window shares (show, hide, reset),
// which a window may use without knowing the other's class. A window built only when first
// needed gets a builder: the first use builds it.
template <typename Window>
class WindowLink {
public:
    explicit WindowLink(const char* name) : name_(name) {}

    // Where the window's class is complete, so that it converts to its frame.
    template <typename Created>
    void set(Created* window)
    {
        static_assert(std::is_base_of_v<Window, Created>, "a link takes its own window's class");
        window_ = window;
        frame_ = window;
    }

    // Called by the first use of a window that does not exist yet; it must set the window.
    void setBuilder(std::function<void()> builder) { builder_ = std::move(builder); }

    Window* operator->() const { return &get(); }
    Window& get() const
    {
        buildIfMissing();
        return *window_;
    }
    FormBase& frame() const
    {
        buildIfMissing();
        return *frame_;
    }
    bool exists() const { return window_ != nullptr; }
    // The window's frame if it has been built, without building it.
    FormBase* builtFrame() const { return frame_; }

private:
    void buildIfMissing() const
    {
        if (!window_ && builder_)
            builder_();
        if (!window_)
            failMissingWindow(name_);
    }

    const char* name_ = nullptr;
    std::function<void()> builder_;
    Window* window_ = nullptr;
    FormBase* frame_ = nullptr;
};

// Non-owning links through which each window reaches the others for the hand-overs, the one
// message sink and the one random generator.
struct AppContext {
    WindowLink<TForm1> Form1{"Form1"};
    WindowLink<TForm2> Form2{"Form2"};
    WindowLink<TForm3> Form3{"Form3"};
    WindowLink<TForm4> Form4{"Form4"};
    WindowLink<TForm5> Form5{"Form5"};
    MessageSink* messages = nullptr;
    RandomSource* random = nullptr;
};

} // namespace controls
