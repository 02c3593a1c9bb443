#pragma once

#include <QWidget>

class QLineEdit;

namespace controls {

// A vertical spinner of two arrow buttons. The position always stays inside the range;
// a click moves it by one (no wrap) and then emits clicked(). Setting the position from
// code emits nothing.
class UpDown : public QWidget {
    Q_OBJECT
public:
    enum Button { Up, Down };

    UpDown(QWidget* parent, int min, int max, int position);

    int min() const { return min_; }
    int max() const { return max_; }
    int position() const { return position_; }
    void setPosition(int position);

    // One user click on an arrow, as the mouse gives it.
    void press(Button button);

    // The field that shows the position: its Up and Down keys work the arrows.
    void setBuddy(QLineEdit* field);

Q_SIGNALS:
    void clicked(controls::UpDown::Button button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int min_;
    int max_;
    int position_;
    QLineEdit* buddy_ = nullptr;
};

} // namespace controls
