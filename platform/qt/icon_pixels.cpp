// A build step: the window icon's PNG files decoded into a C++ source of their pixels, so that the
// program makes its icon at start without an image reader (which reads the metadata of every
// image plugin first) and without decoding.
//   numora_icon_pixels OUTPUT.cpp ICON.png...
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: numora_icon_pixels OUTPUT.cpp ICON.png...\n");
    return 2;
  }
  std::string text =
      "// Made by numora_icon_pixels from desktop/icons at build time: do not edit.\n"
      "#include \"platform/qt/icon_pixels.h\"\n\n"
      "namespace qtbackend {\n\nnamespace {\n\n";
  std::string table;
  for (int i = 2; i < argc; ++i) {
    QImageReader reader(QString::fromLocal8Bit(argv[i]), "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull()) {
      std::fprintf(stderr, "numora_icon_pixels: %s: %s\n", argv[i], qPrintable(reader.errorString()));
      return 1;
    }
    const std::string name = "kPixels" + std::to_string(i - 2);
    text += "alignas(4) const unsigned char " + name + "[] = {";
    const auto bytes = static_cast<std::size_t>(image.sizeInBytes());
    for (std::size_t b = 0; b < bytes; ++b) {
      if (b % 24 == 0) text += "\n   ";
      text += " " + std::to_string(image.constBits()[b]) + ",";
    }
    text += "\n};\n\n";
    table += "    {" + std::to_string(image.width()) + ", " + std::to_string(image.height()) + ", " +
             std::to_string(image.bytesPerLine()) + ", " + std::to_string(static_cast<int>(image.format())) + ", " +
             name + "},\n";
  }
  text += "}  // namespace\n\nconst IconPixels kIconPixels[] = {\n" + table + "};\nconst int kIconPixelsCount = " +
          std::to_string(argc - 2) + ";\n\n}  // namespace qtbackend\n";
  QFile out(QString::fromLocal8Bit(argv[1]));
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      out.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
    std::fprintf(stderr, "numora_icon_pixels: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
