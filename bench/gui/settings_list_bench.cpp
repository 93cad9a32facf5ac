// The Contacts page of the settings sheet over a phone book of 20,000 contacts, offscreen:
// opening the sheet on that page until it is painted, sorting by name, and a quick find typed
// one character at a time that ends at a contact far down the list.
//
// Limits: 100 ms each.
#include "bench/gui/shown_sheet.h"
#include "core/format/calendar.h"
#include "core/platform/ansi.h"
#include "core/platform/notifier.h"
#include "core/platform/profile.h"
#include "core/settings/user_data.h"
#include "ui/settings/page_ud_contact.h"
#include "ui/settings/settings_sheet.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <memory>

using namespace korvel;

namespace {

constexpr int kContacts = 20000;

// One generated phone book shared by every benchmark in the file; its settings file lives in a
// temporary directory that is removed with the book.
struct PhoneBook {
    QTemporaryDir home;
    std::unique_ptr<Profile> profile;
    SilentNotifier notifier;
    CUserData data;
    QString lastName;  // of the contact that sorts last by number
};

std::unique_ptr<PhoneBook>& ThePhoneBook()
{
    static std::unique_ptr<PhoneBook> book;
    return book;
}

// Builds the book on the first call and returns the same one afterwards, so the first benchmark
// pays for it before its timed loop.
PhoneBook& Book()
{
    std::unique_ptr<PhoneBook>& book = ThePhoneBook();
    if (book)
        return *book;
    book = std::make_unique<PhoneBook>();
    book->profile =
        std::make_unique<Profile>(QDir(book->home.path()).filePath(QStringLiteral("korvel.ini")));
    // Fixed seed and a linear congruential step in wrapping 32-bit arithmetic, so every run builds
    // the same contacts; each draw returns the top 24 bits.
    uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    book->data.contacts.reserve(kContacts);
    for (int i = 0; i < kContacts; ++i) {
        UDContact c{};
        // Always nine digits: 100000000 plus a value below 900000000 lands in
        // 100000000..999999999; two contacts may still share a number.
        const QByteArray number = QByteArray::number(100000000u + next() % 900000000u);
        CopyAnsi(c.number, number.constData());
        QByteArray name;
        // Eight letters, a capital then seven lower case, in the shape Xxxxxxxx.
        for (int k = 0; k < 8; ++k)
            name.append(static_cast<char>((k == 0 ? 'A' : 'a') + next() % 26));
        CopyAnsi(c.name, name.constData());
        book->data.contacts.push_back(c);
    }
    book->data.header.linkAccToProjects = 1;
    return *book;
}

std::unique_ptr<CSheetUD> OpenSheet(PhoneBook& b)
{
    return bench::ShowSheet(b.data, *b.profile, b.notifier, CSheetUD::kPageContacts,
                            QSize(720, 520));
}

CPageUDContact& ContactsOf(CSheetUD& sheet)
{
    return *qobject_cast<CPageUDContact*>(sheet.PageWidget(CSheetUD::kPageContacts));
}

// Each pass builds, shows, paints and then destroys a sheet, because the returned pointer is a
// temporary; the counter sets 20,000 contacts per pass against the time.
void OpenContactsPage(benchmark::State& state)
{
    PhoneBook& b = Book();
    for (auto _ : state)
        OpenSheet(b);
    state.counters["contacts/s"] =
        benchmark::Counter(kContacts, benchmark::Counter::kIsIterationInvariantRate);
}

void SortContactsByName(benchmark::State& state)
{
    PhoneBook& b = Book();
    std::unique_ptr<CSheetUD> sheet = OpenSheet(b);
    CPageUDContact& page = ContactsOf(*sheet);
    for (auto _ : state) {
        // Untimed: clicking column 0, and once more if that left it descending, puts the list
        // ascending by column 0, so every timed click on column 1 starts from the same order and
        // sorts anew.
        state.PauseTiming();
        page.ClickColumn(0);
        if (page.Descending())
            page.ClickColumn(0);
        state.ResumeTiming();
        page.ClickColumn(1);
        page.View()->repaint();
    }
    state.counters["contacts/s"] =
        benchmark::Counter(kContacts, benchmark::Counter::kIsIterationInvariantRate);
}

void QuickFindContact(benchmark::State& state)
{
    PhoneBook& b = Book();
    std::unique_ptr<CSheetUD> sheet = OpenSheet(b);
    CPageUDContact& page = ContactsOf(*sheet);
    // The name of the last row: every prefix scans most of the list.
    const QString target = page.List().CellText(page.List().Count() - 1, 1);
    QLineEdit* box = page.QuickFindBox();
    for (auto _ : state) {
        state.PauseTiming();
        box->clear();
        state.ResumeTiming();
        // One setText per prefix, as typing would give: an eight-letter target means eight
        // searches per pass, each ending at the last row.
        for (qsizetype n = 1; n <= target.size(); ++n)
            box->setText(target.left(n));
        page.View()->repaint();
    }
    // Keys per second: the target's length counts as the keys typed per pass.
    state.counters["keys/s"] = benchmark::Counter(static_cast<double>(target.size()),
                                                  benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(OpenContactsPage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SortContactsByName)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(QuickFindContact)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // Runs without a display unless the caller already chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A fixed locale keeps number and date text the same on every machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication app(argc, argv);
    InitCalendar();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The book, and the temporary directory with it, goes while QApplication still exists.
    ThePhoneBook().reset();
    return 0;
}
