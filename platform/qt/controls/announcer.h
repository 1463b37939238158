// A text said to a screen reader and shown nowhere: a notification that is
// reported as shown again each time it has something to say. Qt 6.4 has no
// announcement event for AT-SPI, and its bridge reports a changed name
// without the name, so a notification showing is what Orca speaks.
#pragma once

#include <QString>
#include <QWidget>

namespace platform::qt {

class Announcer : public QWidget {
    Q_OBJECT  // found among its window's children by its class

public:
    explicit Announcer(QWidget* parent);

    void say(const QString& text);
    const QString& text() const { return text_; }

private:
    QString text_;
};

}  // namespace platform::qt
