#pragma once
// Dialog 201 "About": product name, version, notice, and the vendor's addresses as link labels.
#include <QDialog>
#include <QLabel>

namespace korvel {

// A blue label; with a link (web or mail) it is underlined, shows a hand cursor and opens the
// link when clicked.
class LinkLabel final : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& text, const QString& link, QWidget* parent = nullptr);
    bool OpensLink() const { return !link_.isEmpty(); }
    const QString& Link() const { return link_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString link_;
};

class AboutDialog final : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    static constexpr int kHelpContext = 8193;
};

}  // namespace korvel
