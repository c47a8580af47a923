// Writes the manual's source with numbered chapters and written chapter references
// (ManualRefs.h): manualrefs SOURCE OUTPUT. Reports each fault and fails on any.
#include "ManualRefs.h"

#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: manualrefs SOURCE OUTPUT\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read\n", argv[1]);
        return 1;
    }
    const ManualRefs::Result r = ManualRefs::resolve(QString::fromUtf8(in.readAll()));
    for (const QString& e : r.errors) std::fprintf(stderr, "%s\n", e.toLocal8Bit().constData());
    if (!r.errors.isEmpty()) return 1;
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(r.text.toUtf8()) < 0) {
        std::fprintf(stderr, "%s: cannot write\n", argv[2]);
        return 1;
    }
    return 0;
}
