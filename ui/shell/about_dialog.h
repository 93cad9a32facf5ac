#pragma once
// Dialog 201 "About": product name, version, notice, and the vendor's addresses as link labels.
#include <QDialog>
#include <QLabel>

namespace korvel {

// A blue label; a web or mail link is underlined, shows a hand cursor and opens its own text.
class LinkLabel final : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& text, bool opensLink, QWidget* parent = nullptr);
    bool OpensLink() const { return opensLink_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool opensLink_;
};

class AboutDialog final : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    static constexpr int kHelpContext = 8193;
};

}  // namespace korvel
