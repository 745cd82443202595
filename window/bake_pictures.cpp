// Draws the window's pictures from their SVGs at pixel density 1 and writes
// each as FOLDER/<name>.pixels, for the build to put among the resources.
// Usage: bake_pictures FOLDER
#include "window/form_layout.h"
#include "window/pictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: bake_pictures FOLDER\n", stderr);
        return 2;
    }
    // Text in the SVGs needs the font database, which needs an application.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "bake_pictures: cannot make %s\n", argv[1]);
        return 1;
    }
    for (const form_layout::PicturePlace& place : form_layout::kPictures) {
        const QString name = QString::fromLatin1(place.name);
        const QPixmap picture = RenderPicture(name, place.geometry.size(), 1.0, place.ground);
        QFile file(folder.filePath(name + QStringLiteral(".pixels")));
        if (picture.isNull() || !file.open(QIODevice::WriteOnly) ||
            file.write(BakePicture(picture)) < 0 || !file.flush()) {
            std::fprintf(stderr, "bake_pictures: cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
