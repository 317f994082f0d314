// What AddressSanitizer and LeakSanitizer are told in this program, which runs the whole app with Qt's browser engine
// in it. Nothing of ours belongs here.

// The browser engine is not built for the sanitizers, and deletes some of its objects through a base of another size.
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }

// What libraries of the system keep until the process ends, and leave to the system then.
extern "C" const char* __lsan_default_suppressions() {
  return
      // The browser engine, and the web view that shows it, keep their objects for the life of the process.
      "leak:libQt6WebEngineCore.so\n"
      "leak:libQt6WebEngineQuick.so\n"
      "leak:libqtwebview_webengine.so\n"
      // fontconfig keeps its caches, the sound system's client what it made for a server that is not there, and GLib
      // what the video player's pipeline left it.
      "leak:libfontconfig.so\n"
      "leak:libpulse.so\n"
      "leak:libglib-2.0.so\n"
      // What Qt's core allocates inside the objects that those keep. A leak of ours still shows by its own object,
      // which our code allocates.
      "leak:QObject::QObject\n"
      "leak:QObject::event\n"
      "leak:QQmlData::signalEmitted\n"
      "leak:QtSharedPointer::ExternalRefCountData::getAndRef\n";
}

// Libraries stay loaded to the end, so that a leak report can name the one that holds the memory.
extern "C" int dlclose(void*) { return 0; }
