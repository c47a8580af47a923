// vkrsj-wbread PATH SHEET [MAXTEXT MAXROWS HEADING...]: reads one sheet of a workbook
// within those limits and writes it to standard output for the program that started it.
// Runs with a memory and a CPU-time limit, so a damaged or hostile file ends only this
// process.
// Exit codes: 0 the sheet follows; 2 the reason it cannot be read follows, and its
// detail for the log on standard error.
#include "tools/Workbook.h"

#include <QString>
#include <cstdio>
#include <new>
#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__)
#define WBREAD_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WBREAD_SANITIZED 1
#endif
#endif

namespace {

void limit(int resource, rlim_t value)
{
    const rlimit r{value, value};
    setrlimit(resource, &r);
}

int answer(const QByteArray& bytes, int code)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
    return code;
}

}  // namespace

int main(int argc, char** argv)
{
#ifndef WBREAD_SANITIZED
    // The sanitizer's shadow memory needs far more address space than this.
    limit(RLIMIT_AS, rlim_t(1536) << 20);
#endif
    limit(RLIMIT_CPU, 60);
    limit(RLIMIT_CORE, 0);
    if (argc != 3 && argc < 5) return answer("usage: vkrsj-wbread PATH SHEET [MAXTEXT MAXROWS HEADING...]", 2);
    Workbook::Limits limits;
    if (argc >= 5) {
        bool textOk = false, rowsOk = false;
        limits.maxText = QString::fromLocal8Bit(argv[3]).toInt(&textOk);
        limits.maxRows = QString::fromLocal8Bit(argv[4]).toInt(&rowsOk);
        if (!textOk || !rowsOk || limits.maxText < 1 || limits.maxRows < 1) return answer("bad limits", 2);
        for (int i = 5; i < argc; ++i) limits.headings << QString::fromUtf8(argv[i]);
    }
    try {
        const Workbook::Sheet sheet =
            Workbook::read(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), limits);
        return answer(Workbook::encode(sheet), 0);
    } catch (const Workbook::Error& e) {
        const QByteArray detail = e.detail().toUtf8();
        std::fwrite(detail.constData(), 1, size_t(detail.size()), stderr);
        return answer(e.text().toUtf8(), 2);
    } catch (const std::bad_alloc&) {
        return answer(QStringLiteral("文件过大，读取时内存不足").toUtf8(), 2);
    }
}
