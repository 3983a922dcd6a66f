// Keeps a subsystem library whose folder has no sources yet buildable.
