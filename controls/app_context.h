#pragma once

class QWidget;

namespace controls {

class MessageSink;
class RandomSource;

// Non-owning pointers through which each window reaches the others for the hand-overs,
// the one message sink and the one random generator.
struct AppContext {
    QWidget* Form1 = nullptr;
    QWidget* Form2 = nullptr;
    QWidget* Form3 = nullptr;
    QWidget* Form4 = nullptr;
    QWidget* Form5 = nullptr;
    MessageSink* messages = nullptr;
    RandomSource* random = nullptr;
};

} // namespace controls
