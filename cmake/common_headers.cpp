// The one source of the targets that carry the shared precompiled headers (cmake/Targets.cmake).
