"""The pigs of the limited sale."""
