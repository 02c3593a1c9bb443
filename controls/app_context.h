#pragma once

#include <functional>

namespace work {
class Work;
}

namespace controls {

class FormBase;
class MessageSink;
class RandomSource;

[[noreturn]] void failMissingWindow(const char* name);

// One window as the others see it: the frame every window shares (show, hide, reset), never
// its own class, so that no window reaches into another's controls. A window built only when
// first needed gets a builder: the first use builds it.
class WindowLink {
public:
    explicit WindowLink(const char* name) : name_(name) {}

    void set(FormBase* window) { window_ = window; }
    // Called by the first use of a window that does not exist yet; it must set the window.
    void setBuilder(std::function<void()> builder) { builder_ = std::move(builder); }

    FormBase& frame() const
    {
        if (!window_ && builder_)
            builder_();
        if (!window_)
            failMissingWindow(name_);
        return *window_;
    }
    bool exists() const { return window_ != nullptr; }
    // The window's frame if it has been built, without building it.
    FormBase* builtFrame() const { return window_; }

private:
    const char* name_ = nullptr;
    std::function<void()> builder_;
    FormBase* window_ = nullptr;
};

// What every window shares: the work, the links through which a window shows another, the
// one message sink and the one random generator. Non-owning.
struct AppContext {
    work::Work* work = nullptr;
    WindowLink Form1{"Form1"};
    WindowLink Form2{"Form2"};
    WindowLink Form3{"Form3"};
    WindowLink Form4{"Form4"};
    WindowLink Form5{"Form5"};
    MessageSink* messages = nullptr;
    RandomSource* random = nullptr;
};

} // namespace controls
