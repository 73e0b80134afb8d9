// The scripted runner behind quorix-script.
